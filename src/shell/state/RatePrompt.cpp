/*
 * Loads the stored answer and start counter into static fields, and writes back a counter reset or
 * an answer.
 */
#include "shell/state/RatePrompt.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/data/PlayerPrefs.h"

using namespace platform;

void RatePrompt::ReadAtHomeStart() {
    answered_ = PlayerPrefs::GetInt("alreadyRated", 0);
    if (answered_ != 0) return;
    started_ = PlayerPrefs::GetInt("appStartedNumber", 0);
    Debug::Log("appStartedNumber " + std::to_string(started_));
    // A stored 5 is kept, while 6 becomes 0 here and in the store.
    if (started_ > 5) {
        started_ = 0;
        PlayerPrefs::SetInt("appStartedNumber", 0);
        PlayerPrefs::Save();
    }
}

void RatePrompt::Answered() {
    answered_ = 1;
    PlayerPrefs::SetInt("alreadyRated", answered_);
    PlayerPrefs::Save();
}
