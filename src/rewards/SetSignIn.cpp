/*
 * Logs each sign-in, worded as a make-up when isSignIn is false.
 */
#include "rewards/SetSignIn.h"

#include <string>

#include "platform/core/Debug.h"

void SetSignIn::onShow(int value, bool isSignIn) {
    platform::Debug::Log("第 " + std::to_string(value) + " 天" + (isSignIn ? "签到" : "补签") + "成功");
}
