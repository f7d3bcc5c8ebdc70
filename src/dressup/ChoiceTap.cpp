/*
 * Decides what a tap on a list choice does. An unlocked entry goes to the caller's `use` and takes
 * over the mark; a locked one becomes an offer whose two callbacks finish the unlock later.
 */
#include "dressup/ChoiceTap.h"

#include "platform/core/Debug.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/UnlockFlow.h"

using namespace platform;

void ChoiceTap::Handle(const std::shared_ptr<Category>& category, int index, const ChoiceList::Choice& choice,
                       const ChoiceList::Choice& content, MenuManager& menu, const Use& use, const Variant& variant) {
    const DressUpItemRef entry = category->items.at(static_cast<size_t>(index));
    if (!entry->Locked) {
        use(entry);
        // Clearing comes before Select, which only adds a mark and would leave the old one
        // showing.
        if (GameObject* list = content.get()) ChoiceList::Deselect(list);
        ChoiceList::Select(choice);
        return;
    }
    UnlockFlow::Offer offer;
    offer.lockType = entry->lockType;
    offer.price = entry->coins;
    offer.coinOfferText = variant.coinOfferPrefix + std::to_string(entry->coins) + "金币?";
    const std::string log = variant.videoUnlockLog;
    // The captures hold the catalogue and entry by value because the callback can run after Handle
    // has returned. Locked is cleared before SaveUnlocked so that the stored set includes this
    // entry.
    offer.unlockedByVideo = [category, entry, choice, index, log] {
        entry->Locked = false;
        category->SaveUnlocked();
        if (!log.empty()) Debug::Log(log + std::to_string(index));
        UnlockFlow::HideLockMarks(choice);
    };
    const bool coinsFirst = variant.coinsMarkFirst;
    offer.unlockedByCoins = [category, entry, choice, coinsFirst] {
        UnlockFlow::HideLockMarks(choice, coinsFirst);
        entry->Locked = false;
        category->SaveUnlocked();
    };
    UnlockFlow::OfferUnlock(menu, std::move(offer));
}
