/*
 * Shows an image at a starting alpha, fades it to zero with a tween, then deactivates its object.
 */
#include "photo/ShutterFlash.h"

#include "common/SceneObjects.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

using namespace platform;

void ShutterFlash::Reflect(Fields& f) {
    f.Field("startAlpha", startAlpha);
    f.Field("seconds", seconds);
}

void ShutterFlash::Flash() {
    GameObject* go = gameObject();
    auto* image = SceneObjects::ComponentOf<Image>(go);
    // An earlier flash's tween would otherwise keep lowering the alpha and hide the object partway
    // through this one.
    Tween::KillTweensOf(image);
    go->SetActive(true);
    Color c = image->color;
    c.a = startAlpha;
    image->SetColor(c);
    Ref<GameObject> self(go);
    Tween::Fade(image, 0.0f, seconds).SetEase(Ease::OutQuad).OnComplete([self] {
        if (GameObject* o = self.get()) o->SetActive(false);
    });
}
