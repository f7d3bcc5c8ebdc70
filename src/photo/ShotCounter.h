#pragma once
// The "n/4" label beside the shutter: how many of the four pictures are taken.
#include "platform/core/Component.h"

namespace platform {
class Text;
}
class PhotoShootingManager;

class ShotCounter : public platform::Component {
public:
    CS_COMPONENT(ShotCounter)

    platform::Ref<PhotoShootingManager> manager;
    platform::Ref<platform::Text> label;

    void Reflect(platform::Fields& f) override;
    void Update() override;

private:
    int shown_ = -1;
};
