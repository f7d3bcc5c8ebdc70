/*
 * Turns a catalogue into a scrolling list by filling one template object and cloning it, then
 * controls the marks on the result. Build sends the template and each clone through Fill, which
 * ties the object's button to its entry index. The marking methods later find choices by child
 * position alone, so a list is to be emptied with Clean before it is built again.
 */
#include "dressup/ChoiceList.h"

#include <string>

#include "common/SceneObjects.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

GameObject* ChildAt(GameObject* parent, int index) {
    Transform* t = parent->transform();
    if (index >= t->childCount())
        throw SceneError("There is no child " + std::to_string(index) + " of '" + parent->name + "'!");
    return t->GetChild(index)->gameObject();
}

}  // namespace

void ChoiceList::Build(GameObject* content, const Category& category, const TapHandler& onTap) {
    if (category.items.empty()) throw SceneError("The catalogue '" + category.name + "' has no entries!");
    GameObject* choiceTemplate = ChildAt(content, 0);
    Fill(choiceTemplate, category, 0, onTap);
    // The template already shows entry 0, so three entries need two clones, for indices 1 and 2.
    for (int i = 1; i < static_cast<int>(category.items.size()); ++i) {
        GameObject* clone = Instantiate(choiceTemplate, content->transform(), false);
        Fill(clone, category, i, onTap);
    }
    ScrollToTop(content);
}

void ChoiceList::Fill(GameObject* choice, const Category& category, int index, const TapHandler& onTap) {
    const DressUpItem& entry = *category.items[static_cast<size_t>(index)];
    SceneObjects::ComponentOf<Image>(ChildAt(choice, 0))->SetSprite(entry.icon);
    SetLockMarks(choice, entry);
    Button* button = SceneObjects::ComponentOf<Button>(choice);
    // The template survives Clean and is filled again by the next Build; without this a tap on it
    // would also run the handler of the previous catalogue.
    button->onClick.RemoveAllListeners();
    Choice ref(choice);
    button->onClick.AddListener([onTap, index, ref] { onTap(index, ref); });
}

void ChoiceList::Clean(GameObject* content) {
    Transform* t = content->transform();
    // Going down from the end keeps the remaining indices valid even when a child leaves the
    // parent at once. Stopping at 1 spares the template.
    for (int i = t->childCount() - 1; i >= 1; --i) Object::Destroy(t->GetChild(i)->gameObject());
}

void ChoiceList::Deselect(GameObject* content) {
    MarkWhere(content, [](int) { return false; });
}

void ChoiceList::MarkWhere(GameObject* content, const std::function<bool(int index)>& marked) {
    Transform* t = content->transform();
    // The index handed to `marked` is a child position, so the predicate must cope with more
    // children than the catalogue has entries.
    for (int i = 0; i < t->childCount(); ++i) ChildAt(t->GetChild(i)->gameObject(), 1)->SetActive(marked(i));
}

void ChoiceList::Select(const Choice& choice) {
    if (GameObject* go = choice.get()) ChildAt(go, 1)->SetActive(true);
}

void ChoiceList::SetLockMarks(GameObject* choice, const DressUpItem& entry) {
    GameObject* video = SceneObjects::Under(choice, "LockedVideo");
    GameObject* coins = SceneObjects::Under(choice, "LockedCoins");
    const bool locked = entry.Locked;
    // A locked entry priced 50 shows the coin mark with "50"; a locked entry of another lock type
    // shows the video mark, and an unlocked one shows neither.
    if (locked && entry.lockType == LockType::Coins) {
        coins->SetActive(true);
        video->SetActive(false);
        SceneObjects::ComponentOf<Text>(SceneObjects::Under(choice, "LockedCoins/Text"))
            ->SetText(std::to_string(entry.coins));
    } else {
        video->SetActive(locked);
        coins->SetActive(false);
    }
}

void ChoiceList::ScrollToTop(GameObject* content) {
    Transform* viewport = content->transform()->parent();
    Transform* view = viewport ? viewport->parent() : nullptr;
    if (!view) throw SceneError("There is no scroll view above '" + content->name + "'!");
    SceneObjects::ComponentOf<ScrollRect>(view->gameObject())->SetNormalizedPosition({1, 1});
}
