#pragma once
// One day tile of the sign-in calendar. Each property setter updates the
// tile's pictures and labels at once; the panel (SignViewInfo) decides the
// values from the week.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

class SignInItem : public platform::Component {
public:
    CS_COMPONENT(SignInItem)
    SignInItem() { wantsUpdate = false; }

    // Scene-set parts of the tile.
    platform::Ref<platform::Image> ItemBg;
    platform::Ref<platform::GameObject> ItemNowBg;
    platform::Ref<platform::Image> ItemIcon;
    platform::Ref<platform::GameObject> ItemTigGroup;
    platform::Ref<platform::Text> ItemTigText;
    platform::Ref<platform::GameObject> ItemTextGroup;
    platform::Ref<platform::Text> ItemText;
    platform::Ref<platform::GameObject> ItemComGroup;
    platform::Ref<platform::Image> ItemComIcon;
    platform::Ref<platform::Text> ItemNumText;
    // The coins signing this day pays, shown on every tile (optional part).
    platform::Ref<platform::Text> ItemRewardText;

    void Reflect(platform::Fields& f) override;

    // Day 1 to 7; the label reads "第n天".
    int index() const { return _index; }
    void SetIndex(int n);
    int num() const { return _num; }
    void SetNum(int n);
    // Signed: the signed mark instead of the tap hint.
    bool isSignIn() const { return _isSignIn; }
    void SetIsSignIn(bool v);
    // Signable: the tap hint shows and the button takes taps.
    bool isClick() const { return _isClick; }
    void SetIsClick(bool v);
    // Today (a sign-in) or an earlier day (a make-up sign-in).
    bool isNow() const { return _isNow; }
    void SetIsNow(bool v);
    bool isRepair() const { return _isRepair; }
    // The day's coins: "+n" on the reward label; none (0) hides it.
    int reward() const { return _reward; }
    void SetReward(int coins);
    void SetIsRepair(bool v) { _isRepair = v; }

    // The normal background's picture (shown whole, proportions kept) and colour.
    void SetBg(std::shared_ptr<platform::Sprite> sprite);
    void SetBgColor(platform::Color color);

    void openSingIn() { SetIsSignIn(true); }

    // The tile's own button.
    platform::Button* button() const;

private:
    int _index = 0;
    bool _isClick = false;
    bool _isNow = false;
    bool _isRepair = false;
    bool _isSignIn = false;
    int _num = 0;
    int _reward = 0;
};
