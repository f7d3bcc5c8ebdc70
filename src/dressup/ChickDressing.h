#pragma once
// Dressing the chick model from the shared state. Every character scene's
// controller dresses its copy of the chick when its scene starts; the salons
// then change single pieces. A piece is worn by showing child `indexOfMesh`
// of its holder and giving that child's renderer the entry's material.
//
// The make-up salon and the photo shoot dress their chick with the same
// routines (DressUpperBody / DressFull, ApplyMakeUp, PlaceHair).
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "shell/catalogue/Outfit.h"

class ChickDressing {
public:
    using Holder = platform::Ref<platform::GameObject>;

    struct Holders {
        Holder dresses, pants, skirts, shirts, shoes;
    };

    // Shows child `item.indexOfMesh` of `holder` and sets its renderer's
    // material 0 to `item.material`, loading it on the piece's first wear (a
    // piece without a material, or whose material does not load, keeps the
    // one it has). A missing holder or child is a scene error.
    static void Wear(platform::GameObject* holder, const DressUpItem& item);
    // Hides every child of `holder` (their own flags; the holder stays as it is).
    static void HideChildren(platform::GameObject* holder);
    // Whether some child's own active flag is on, whatever the holder's.
    static bool AnyChildShown(platform::GameObject* holder);
    // Hides every child, then wears `item`.
    static void WearOnly(platform::GameObject* holder, const DressUpItem& item);

    // The whole chick (stylist, like/dislike, photo shoot): the pieces of
    // the outfit's type and the shoes. An empty outfit changes nothing.
    static void DressFull(const Holders& holders, const Outfit* outfit);
    // The dress-up salon: every piece the outfit records sits in its holder,
    // worn pieces and the ones kept for later alike (a hidden holder's
    // shown child comes back when a change shows the holder again), and a
    // kind with nothing recorded shows nothing. The holders of the outfit's
    // type and the shoes are shown, the others hidden. An empty outfit
    // changes nothing.
    static void DressEveryPiece(const Holders& holders, const Outfit* outfit);
    // The upper body (make-up and hair salons): the dress, or the shirt.
    // False when the outfit is empty or of an unknown type.
    static bool DressUpperBody(platform::GameObject* dresses, platform::GameObject* shirts, const Outfit* outfit);
    // The make-up painted in the make-up salon, each only when it is set.
    static void ApplyMakeUp(platform::GameObject* body, platform::GameObject* eyebrows, platform::GameObject* eyes);
    // The chosen hair, when there is one (else the holder stays as it is).
    static void PlaceHair(platform::GameObject* hairHolder, const DressUpItemRef& hair);
    // The outfit's accessories, exactly: the holder's other children are
    // hidden (an empty outfit wears none). Head pieces are moved onto `hair`
    // by their hair fits. A scene without an accessories holder (null)
    // shows none.
    static void PlaceAccessories(platform::GameObject* accessoriesHolder, const Outfit* outfit,
                                 const DressUpItemRef& hair);
    // Puts one worn accessory where its fit for `hair` says (or where it was drawn).
    static void FitToHair(platform::GameObject* accessoriesHolder, const DressUpItem& accessory,
                          const DressUpItemRef& hair);
};
