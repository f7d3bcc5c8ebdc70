#pragma once
// An advert icon that shows only where the host's channel allows advert icons.
#include "platform/core/Component.h"

class AdShowIcon : public platform::Component {
public:
    CS_COMPONENT(AdShowIcon)
    AdShowIcon() { wantsUpdate = false; }

    void Start() override;
    void ChengeShow(bool show);
};
