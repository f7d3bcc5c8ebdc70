/*
 * Gathers the pictures that a scene's active objects would draw from and has the backend prepare
 * them. Upload does this once for each camera without a target texture, using that camera's view
 * and mask, or once with a default view when there is no such camera.
 */
#include "platform/render/fastpaths/UploadAhead.h"

#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"

namespace platform {
namespace {

void Collect(GameObject* go, const RenderContext& context, int mask, std::vector<const Texture*>& out) {
    // An inactive object ends the descent, while one on a masked layer skips only itself, as its
    // children may be on other layers.
    if (!go->activeSelf()) return;
    if (mask & (1 << (go->layer & 31)))
        for (const auto& c : go->components()) {
            auto* d = dynamic_cast<Drawable*>(c.get());
            if (d && d->enabled()) d->AddPictures(context, out);
        }
    for (Transform* t : go->transform()->children()) Collect(t->gameObject(), context, mask, out);
}

}  // namespace

std::vector<const Texture*> UploadAhead::PicturesOf(const Scene& scene, const RenderContext& context, int cullingMask) {
    std::vector<const Texture*> all;
    for (GameObject* root : scene.roots) Collect(root, context, cullingMask, all);
    std::vector<const Texture*> once;
    std::unordered_set<const Texture*> seen;
    // `seen` only filters; `once` keeps the order of first appearance, and null entries are
    // dropped.
    for (const Texture* t : all)
        if (t && seen.insert(t).second) once.push_back(t);
    return once;
}

int UploadAhead::Upload(const Scene& scene, RenderBackend& backend) {
    // The result is the growth of the backend's own counter, not the number of pictures handed to
    // Prepare.
    const int before = backend.stats.uploads;
    auto upload = [&](const RenderContext& context, int mask) {
        // Only pictures with pixels of their own: a render target is drawn
        // into by the scene itself and has nothing to upload.
        for (const Texture* t : PicturesOf(scene, context, mask))
            if (const auto* picture = dynamic_cast<const Texture2D*>(t); picture && picture->width() > 0)
                backend.Prepare(*picture);
    };
    bool any = false;
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture) continue;
        any = true;
        upload(RenderContext(backend, camera->view(), camera), camera->cullingMask);
    }
    // A mask of -1 has every bit set, so no layer is left out.
    if (!any) upload(RenderContext(backend, View{}), -1);  // the default view RenderSystem draws then
    return backend.stats.uploads - before;
}

}  // namespace platform
