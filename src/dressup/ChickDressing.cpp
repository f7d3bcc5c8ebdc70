/*
 * Puts an outfit, hair, accessories and make-up on a chick by switching scene objects on and off.
 * Each kind of garment has a holder whose children are the possible pieces, and an item's
 * indexOfMesh picks the child. Wear shows one piece and HideChildren clears a holder, so the
 * dressing methods hide first and wear afterwards. A piece is visible when both it and its holder
 * are active, which lets a method switch a whole kind off without touching its pieces. The make-up
 * textures come from GlobalVariables.
 */
#include "dressup/ChickDressing.h"

#include <utility>

#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

GameObject* Required(GameObject* holder) {
    if (!holder) throw SceneError("There is no garment holder on the chick!");
    return holder;
}

Renderer* RendererOf(GameObject* go) {
    auto* r = go ? go->GetComponent<Renderer>() : nullptr;
    if (!r) throw SceneError("There is no renderer on '" + (go ? go->name : std::string("?")) + "'!");
    return r;
}

void SetMainTexture(GameObject* go, int slot, std::shared_ptr<Texture> texture) {
    // No texture means nothing was painted, so the current one stays.
    if (!texture) return;
    auto material = RendererOf(go)->MaterialAt(slot);
    if (!material) throw SceneError("There is no material " + std::to_string(slot) + " on '" + go->name + "'!");
    material->SetMainTexture(std::move(texture));
}

}  // namespace

// Leaves the other pieces and the holder's own state alone. That lets several accessories be worn
// together, while a garment needs HideChildren first.
void ChickDressing::Wear(GameObject* holder, const DressUpItem& item) {
    Transform* t = Required(holder)->transform();
    // A holder with three children accepts 0 to 2; anything else throws before a piece is changed.
    if (item.indexOfMesh < 0 || item.indexOfMesh >= t->childCount())
        throw SceneError("There is no piece " + std::to_string(item.indexOfMesh) + " in '" + holder->name + "'!");
    GameObject* piece = t->GetChild(item.indexOfMesh)->gameObject();
    piece->SetActive(true);
    // An item without a material keeps the one the piece already has.
    if (auto material = item.material.get()) RendererOf(piece)->SetMaterial(std::move(material));
}

void ChickDressing::HideChildren(GameObject* holder) {
    Transform* t = Required(holder)->transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

bool ChickDressing::AnyChildShown(GameObject* holder) {
    Transform* t = Required(holder)->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) return true;
    return false;
}

void ChickDressing::WearOnly(GameObject* holder, const DressUpItem& item) {
    HideChildren(holder);
    Wear(holder, item);
}

// Switches on the holders the outfit type uses and hides the rest as a whole, leaving the pieces
// inside the hidden ones as they were. DressEveryPiece also sets those.
void ChickDressing::DressFull(const Holders& h, const Outfit* outfit) {
    if (!outfit || outfit->IsEmpty()) return;
    auto wear = [](GameObject* holder, const DressUpItemRef& item) {
        if (item) Wear(holder, *item);
    };
    switch (outfit->type) {
        case OutfitType::Dress:
            Required(h.dresses.get())->SetActive(true);
            Required(h.skirts.get())->SetActive(false);
            Required(h.shirts.get())->SetActive(false);
            Required(h.pants.get())->SetActive(false);
            HideChildren(h.dresses.get());
            wear(h.dresses.get(), outfit->dress);
            break;
        case OutfitType::PantsAndShirt:
        case OutfitType::SkirtAndShirt: {
            const bool pants = outfit->type == OutfitType::PantsAndShirt;
            GameObject* bottom = Required(pants ? h.pants.get() : h.skirts.get());
            const DressUpItemRef& bottomItem = pants ? outfit->pants : outfit->skirt;
            bottom->SetActive(true);
            // The chick comes into every scene in its jeans: a skirt outfit
            // must not show them under the skirt (nor pants a skirt).
            Required(pants ? h.skirts.get() : h.pants.get())->SetActive(false);
            Required(h.shirts.get())->SetActive(true);
            HideChildren(bottom);
            HideChildren(h.shirts.get());
            wear(bottom, bottomItem);
            wear(h.shirts.get(), outfit->shirt);
            Required(h.dresses.get())->SetActive(false);
            break;
        }
        default:
            // Any other type leaves before the shoes are touched, so the chick stays as it was.
            return;
    }
    // Shared by all three types. An outfit without shoes still clears the old pair.
    HideChildren(h.shoes.get());
    wear(h.shoes.get(), outfit->shoes);
}

void ChickDressing::DressEveryPiece(const Holders& h, const Outfit* outfit) {
    if (!outfit || outfit->IsEmpty()) return;
    // All five holders are checked while this list is built, so a missing one throws before
    // anything changes, and the lines at the end can use them without another check.
    const std::pair<GameObject*, const DressUpItemRef*> pieces[] = {
        {Required(h.dresses.get()), &outfit->dress}, {Required(h.pants.get()), &outfit->pants},
        {Required(h.skirts.get()), &outfit->skirt},  {Required(h.shirts.get()), &outfit->shirt},
        {Required(h.shoes.get()), &outfit->shoes}};
    // What shows is exactly what is recorded: a companion check of a later
    // change (is a shirt shown?) must never find a piece the outfit lacks.
    for (const auto& [holder, piece] : pieces) {
        HideChildren(holder);
        if (*piece) Wear(holder, **piece);
    }
    const OutfitType type = outfit->type;
    // The pieces were set in every holder; the type now decides which holders show. A shirt
    // recorded with a dress stays set inside its hidden holder.
    h.dresses->SetActive(type == OutfitType::Dress);
    h.pants->SetActive(type == OutfitType::PantsAndShirt);
    h.skirts->SetActive(type == OutfitType::SkirtAndShirt);
    h.shirts->SetActive(type != OutfitType::Dress);
    h.shoes->SetActive(true);
}

// Returns true when a dress or shirt holder was shown, and false, with nothing changed, for an
// empty outfit or another type. Bottoms and shoes are left alone.
bool ChickDressing::DressUpperBody(GameObject* dresses, GameObject* shirts, const Outfit* outfit) {
    if (!outfit || outfit->IsEmpty()) return false;
    switch (outfit->type) {
        case OutfitType::Dress:
            // HideChildren throws on a null holder, so the next line can use `dresses` directly.
            HideChildren(dresses);
            dresses->SetActive(true);
            if (outfit->dress) Wear(dresses, *outfit->dress);
            Required(shirts)->SetActive(false);
            return true;
        case OutfitType::PantsAndShirt:
        case OutfitType::SkirtAndShirt:
            HideChildren(shirts);
            shirts->SetActive(true);
            if (outfit->shirt) Wear(shirts, *outfit->shirt);
            Required(dresses)->SetActive(false);
            return true;
    }
    return false;
}

void ChickDressing::ApplyMakeUp(GameObject* body, GameObject* eyebrows, GameObject* eyes) {
    SetMainTexture(body, 0, GlobalVariables::makeUpSkinTex);
    SetMainTexture(eyebrows, 0, GlobalVariables::eyebrowTex);
    SetMainTexture(eyes, 0, GlobalVariables::eyesTexture);
    // The lashes are material 1 of the body, and they take over the texture of the stored
    // material, not the material itself.
    if (GlobalVariables::eyeLashMaterial)
        SetMainTexture(body, 1, GlobalVariables::eyeLashMaterial->mainTexture());
}

void ChickDressing::PlaceAccessories(GameObject* holder, const Outfit* outfit, const DressUpItemRef& hair) {
    if (!holder) return;
    // Runs before the outfit is tested, so a null outfit takes all accessories off.
    HideChildren(holder);
    holder->SetActive(true);
    if (!outfit) return;
    for (const DressUpItemRef& accessory : outfit->accessories) {
        if (!accessory) continue;
        // Wear comes first because it checks indexOfMesh, which FitToHair uses without a check of
        // its own.
        Wear(holder, *accessory);
        FitToHair(holder, *accessory, hair);
    }
}

void ChickDressing::FitToHair(GameObject* holder, const DressUpItem& accessory, const DressUpItemRef& hair) {
    Transform* piece = Required(holder)->transform()->GetChild(accessory.indexOfMesh);
    // x and y are the position and z is the scale. A fit of {0.1, -0.2, 1.5} puts the piece at x
    // 0.1, y -0.2 and scales it by 1.5, with its depth kept. With no hair, or a hair index past
    // the end of hairFits, this default centres the piece at full size.
    Vector3 fit{0, 0, 1};
    if (hair && hair->indexOfMesh >= 0 && hair->indexOfMesh < static_cast<int>(accessory.hairFits.size()))
        fit = accessory.hairFits[static_cast<size_t>(hair->indexOfMesh)];
    piece->localPosition = Vector3{fit.x, fit.y, piece->localPosition.z};
    piece->localScale = Vector3{fit.z, fit.z, 1};
}

void ChickDressing::PlaceHair(GameObject* hairHolder, const DressUpItemRef& hair) {
    // Without a recorded hair the chick keeps the one it is wearing.
    if (!hair) return;
    HideChildren(hairHolder);
    hairHolder->SetActive(true);
    Wear(hairHolder, *hair);
}
