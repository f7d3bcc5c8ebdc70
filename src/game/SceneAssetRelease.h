#pragma once
// Pictures, materials and catalogues stay cached while some scene object
// uses them; after every scene change the ones only the cache still holds
// are dropped, so a visit through every salon does not keep every salon's
// wardrobe in memory. What the shared state carries on (the painted face,
// the outfit's entries, the photos) stays, since it still refers to them.
class SceneAssetRelease {
public:
    static void Install();
};
