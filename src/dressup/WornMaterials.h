#pragma once
// A garment's material and picture load when it is first worn, and a scene
// dresses its chick in its first frame, once its cover starts to lift. So
// that the pictures of what the chick comes in with load under the cover,
// in the scene's load frame, the pieces of the shared state are loaded as
// each scene is loaded: the outfit, the stylist's proposal and the hair.
class WornMaterials {
public:
    static void Install();
    static void Load();
};
