#pragma once
// Uploads a newly loaded scene's pictures in the frame that loads it.
//
// A scene is loaded at the end of a frame, under the transition's cover, and
// its first drawn frame used to upload every picture it showed (a 576 x 1024
// background, rows of buttons) and render every label, on top of starting
// and drawing the scene. The scene's drawables say which pictures their draw
// would take (Drawable::AddPictures, labels making theirs on the way), seen
// through each camera that draws on the screen as RenderSystem draws them:
// objects active in the hierarchy, enabled drawables, layers the camera
// renders. Those pictures go up at once, so the first frame finds them
// ready. A picture a `Start` replaces before the first draw was made for
// nothing and the new one is drawn as before; the pixels drawn are the same
// either way.
#include <vector>

namespace platform {

class RenderBackend;
class RenderContext;
class Scene;
class Texture;

class UploadAhead {
public:
    // The pictures the objects of `scene` would draw from through `context`
    // on the layers of `cullingMask`, each once, in the order the scene
    // lists them.
    static std::vector<const Texture*> PicturesOf(const Scene& scene, const RenderContext& context, int cullingMask);
    // Uploads the pictures of `scene` as the screen's cameras would draw
    // them; returns how many uploads that made.
    static int Upload(const Scene& scene, RenderBackend& backend);
};

}  // namespace platform
