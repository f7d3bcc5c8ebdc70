#pragma once
// A tap on a garment or hair choice: a free entry is used and its choice
// marked; a locked one opens the unlock offer (video or coins) through the
// shell's unlock flow. A successful unlock hides the choice's lock marks and
// stores the catalogue's unlocked set; the entry is worn on the next tap.
#include <functional>
#include <memory>
#include <string>

#include "dressup/ChoiceList.h"

class MenuManager;

class ChoiceTap {
public:
    // How a salon's unlock differs from the common flow.
    struct Variant {
        // The coin offer's text is prefix + price + "金币?".
        std::string coinOfferPrefix = "解锁物品花费";
        // After a payment: hide "LockedCoins" before "LockedVideo".
        bool coinsMarkFirst = false;
        // Logged with the entry index after a completed video unlock (empty: nothing).
        std::string videoUnlockLog;
    };

    using Use = std::function<void(const DressUpItemRef& entry)>;

    static void Handle(const std::shared_ptr<Category>& category, int index, const ChoiceList::Choice& choice,
                       const ChoiceList::Choice& content, MenuManager& menu, const Use& use,
                       const Variant& variant);
};
