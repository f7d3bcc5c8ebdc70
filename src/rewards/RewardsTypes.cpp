/*
 * Makes the reward components known to the registry under string names, along with the member
 * functions that can be called by name. RegisterRewardsTypes has to run before anything looks
 * those names up.
 */
#include "rewards/RewardsTypes.h"

#include "platform/core/Registry.h"
#include "rewards/DailyCoinsReward.h"
#include "rewards/SetSignIn.h"
#include "rewards/SignInItem.h"
#include "rewards/SignViewInfo.h"

using platform::Registry;

void RegisterRewardsTypes() {
    Registry::RegisterComponent<DailyCoinsReward>("DailyCoinsReward");

    Registry::RegisterComponent<SignViewInfo>("SignViewInfo");
    Registry::RegisterMethod<SignViewInfo>("SignViewInfo", "Show", &SignViewInfo::Show);
    Registry::RegisterMethod<SignViewInfo>("SignViewInfo", "Hide", &SignViewInfo::Hide);

    Registry::RegisterComponent<SignInItem>("SignInItem");
    // The string repeats the method's spelling exactly; bindings must use the same one.
    Registry::RegisterMethod<SignInItem>("SignInItem", "openSingIn", &SignInItem::openSingIn);

    Registry::RegisterComponent<SetSignIn>("SetSignIn");
}
