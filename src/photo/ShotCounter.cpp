/*
 * Rewrites the label only when the manager's count differs from shown_, whose initial -1 makes
 * even 0 appear.
 */
#include "photo/ShotCounter.h"

#include <string>

#include "photo/PhotoShootingManager.h"
#include "platform/ui/Text.h"

void ShotCounter::Reflect(platform::Fields& f) {
    f.Field("manager", manager);
    f.Field("label", label);
}

void ShotCounter::Update() {
    if (!manager || !label || manager->picturesTaken == shown_) return;
    shown_ = manager->picturesTaken;
    label->SetText(std::to_string(shown_) + "/4");
}
