/*
 * Binds one back rule's two scene names and two flags to fields.
 */
#include "shell/menus/SceneTransition.h"

void SceneTransition::Reflect(platform::Fields& f) {
    f.Field("current", current);
    f.Field("previous", previous);
    f.Field("areYouSurePopUp", areYouSurePopUp);
    f.Field("exit", exit);
}
