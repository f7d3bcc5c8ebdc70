#pragma once
// What the fading zones share: the zone's own image, whose alpha moves by
// fadeAmount thousandths per unit of work, and the completion once the
// alpha has reached its end.
#include "makeup/TargetConditionBase.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}

class TargetCondition_Fade : public TargetConditionBase {
public:
    float fadeAmount = 0;
    platform::Ref<platform::Image> targetImage;
    bool targetDone = false;

    void Reflect(platform::Fields& f) override;
    // Takes the image on the zone's own object (required).
    void Start() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;

protected:
    float Alpha() const;
    void SetAlpha(float alpha);
    // Done: the zone stops touching tools and tells its listeners.
    void Complete();
};
