#pragma once
// The switches of the software renderer's speed-ups (render/fastpaths and
// the caches in RenderBackend), in one record: RenderBackend::settings. Each
// speed-up leaves the pixels as the plain drawing path makes them (the
// underlay fold within a step or two where both layers are translucent);
// tests and benchmarks turn them off to compare.
namespace platform {

struct RenderSettings {
    // Derived-copy cache: a scaled or tinted draw of a Texture2D becomes a
    // plain blit of a prepared copy after it was seen unchanged in this many
    // consecutive frames before; the same holds for cached meshes. 0
    // disables the caches.
    int stableFramesBeforeResample = 1;
    // Scaled copies built in one frame drawn in the flow of frames, in
    // pixels of work (the larger of the copy and half its source); the first
    // copy of a frame is built whatever its size, except a resampled one,
    // which is made a band of rows a frame when it does not fit (its first
    // row whatever its cost). What waits is drawn scaled meanwhile. Mesh
    // pictures made in the frame count against it too (their box), though
    // they are made whatever it holds. 0: no limit.
    long long copyBudgetPixels = 250000;
    // An accelerated renderer keeps the pictures of unchanging meshes too
    // (one textured quad instead of the chick's 1,100 triangles a frame).
    // Off: on OpenGL over llvmpipe, the only accelerated renderer these
    // machines have, it made frames slower (steady make-up salon 13.5 ->
    // 15.3 ms: the render-target switches cost more than the triangles), and
    // a real GPU draws the triangles in microseconds. The switch is for
    // measuring on one (bench_scene_frames --window --accelerated-mesh-cache).
    bool cacheMeshesAccelerated = false;
    // Software renderer: triangle lists leave out the primitives (as SDL
    // pairs them into blits and triangles) that lie wholly outside the clip
    // and the target; the pixels are the same either way. Off for
    // comparisons.
    bool cullHiddenPrimitives = true;
    // Headless screen: translucent fills are blended by our own four-pixel
    // loop with SDL's arithmetic (same bytes, a tenth of the time). Off for
    // comparisons.
    bool ownScreenFills = true;
    // Software renderer: a picture drawn at its own size just before a
    // cached mesh with the same texture (the body's underlay, which shows
    // through the rasteriser's hairline gaps between the mesh's triangles)
    // is folded into the mesh's cached picture, beneath the triangles: one
    // blit instead of two. The draw waits for the next call to know; the
    // pixels are the same except where both are translucent (the body's
    // outline), there within a step or two. Off for comparisons.
    bool foldUnderlays = true;
    // Uploaded copies of pictures (not render targets) that nothing drew
    // for this many frames are let go; the next draw uploads the picture
    // again. 0 keeps every copy while its picture lives.
    int dropIdleUploadsAfterFrames = 120;
    // A picture that can make its pixels again (Texture2D::remake, loaded
    // from a file) lets them go once its whole upload is made, and its
    // upload stays while the picture lives (it is then the only copy).
    bool releaseRemakeablePixels = true;
    // Where every frame is drawn, a newly loaded scene's pictures are
    // uploaded in the frame that loads it (UploadAhead), not in its first
    // drawn frame. Off for comparisons.
    bool uploadScenesAhead = true;
};

}  // namespace platform
