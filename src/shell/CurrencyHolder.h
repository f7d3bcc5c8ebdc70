#pragma once
// An on-screen coin counter; counts from its shown value to the balance.
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class CurrencyHolder : public platform::Component {
public:
    CS_COMPONENT(CurrencyHolder)
    CurrencyHolder() { wantsUpdate = false; }

    platform::Ref<platform::Text> text;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void UpdateWithoutFill();
    void UpdateHolder() { UpdateWithFill(); }
    void UpdateWithFill();

private:
    platform::Routine FillHolder();
};
