#pragma once
// The salons' scrolling choice list, built from one template: child 0 of the
// list's content. Each choice has a button, the icon image on its child 0,
// the selection mark as child 1, the lock marks "LockedVideo" and
// "LockedCoins" and the price label "LockedCoins/Text". Choice i is child i
// of the content and shows entry i of the catalogue.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "shell/catalogue/Category.h"

class ChoiceList {
public:
    using Choice = platform::Ref<platform::GameObject>;
    // Called when choice `index` is tapped; `choice` is its object.
    using TapHandler = std::function<void(int index, Choice choice)>;

    // Fills the template with entry 0, then clones it once per further entry
    // (attached as the content's last child, keeping its local layout), each
    // with its icon, lock marks and tap handler; then scrolls to the top.
    static void Build(platform::GameObject* content, const Category& category, const TapHandler& onTap);

    // Destroys every child but the template, from the last one down.
    static void Clean(platform::GameObject* content);
    // Hides the selection mark (child 1) of every choice.
    static void Deselect(platform::GameObject* content);
    // Shows the selection mark of one choice (nothing if it is gone).
    static void Select(const Choice& choice);
    // Shows the selection mark of choice i exactly where `marked(i)` holds.
    static void MarkWhere(platform::GameObject* content, const std::function<bool(int index)>& marked);

    static void SetLockMarks(platform::GameObject* choice, const DressUpItem& entry);
    // Sets the normalized position of the scroll view two levels above the content.
    static void ScrollToTop(platform::GameObject* content);

private:
    static void Fill(platform::GameObject* choice, const Category& category, int index, const TapHandler& onTap);
};
