/*
 * Closes the pop-up set in `popUp`, or its own object, through the scene's MenuManager, looked up
 * at each call.
 */
#include "shell/menus/PopUpCloser.h"

#include "platform/core/GameObject.h"
#include "shell/menus/MenuManager.h"

void PopUpCloser::Reflect(platform::Fields& f) { f.Field("popUp", popUp); }

void PopUpCloser::Close() {
    platform::GameObject* target = popUp ? popUp.get() : gameObject();
    MenuManager::OfScene()->ClosePopUpMenu(target);
}
