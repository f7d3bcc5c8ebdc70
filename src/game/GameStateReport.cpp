/*
 * Takes a snapshot of the running game and turns it into JSON text. The data comes from
 * GlobalVariables, GameBalance and GalleryStore and is copied into plain report structs, which
 * nest: the state holds outfits, and an outfit holds garments. The static factories Of and Now
 * fill the nested structs, ToJsonText fills the outer one, and each Reflect gives the keys under
 * which the values are written. Install hands ToJsonText to the driver as a function, so each call
 * builds a new snapshot and no report is kept between calls.
 */
#include "game/GameStateReport.h"

#include <vector>

#include "gallery/GalleryStore.h"
#include "platform/app/Driver.h"
#include "platform/data/JsonRecords.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {
// One worn entry: where it sits in its holder and which picture it shows.
struct GarmentReport {
    // Tells an empty slot from a filled one; the other two fields alone could not, since an entry
    // may lack a material.
    bool set = false;
    int indexOfMesh = -1;
    std::string material;
    void Reflect(Fields& f) {
        f.Field("set", set);
        f.Field("indexOfMesh", indexOfMesh);
        f.Field("material", material);
    }
    // A null item yields the defaults: set false, indexOfMesh -1 and an empty material.
    static GarmentReport Of(const DressUpItemRef& item) {
        GarmentReport r;
        if (!item) return r;
        r.set = true;
        r.indexOfMesh = item->indexOfMesh;
        // The path is preferred and the name stands in when the path is empty. With no material at
        // all the string stays empty although set is true.
        if (item->material) r.material = item->material->path.empty() ? item->material->name : item->material->path;
        return r;
    }
};

// One outfit with its garments and its four accessory slots. The garments are reported whatever
// the type says, so a reader can see entries that do not belong to the current type.
struct OutfitReport {
    bool set = false;
    std::string type;
    GarmentReport dress, shoes, skirt, pants, shirt;
    GarmentReport head, face, neck, hand;
    void Reflect(Fields& f) {
        f.Field("set", set);
        f.Field("type", type);
        f.Field("dress", dress);
        f.Field("shoes", shoes);
        f.Field("skirt", skirt);
        f.Field("pants", pants);
        f.Field("shirt", shirt);
        f.Field("head", head);
        f.Field("face", face);
        f.Field("neck", neck);
        f.Field("hand", hand);
    }
    static OutfitReport Of(const OutfitRef& o) {
        OutfitReport r;
        if (!o) return r;
        r.set = true;
        // Indexed by the numeric value of the outfit's type, so the order here must follow the
        // enum. A value outside 0 to 2 is written as its number: 3 becomes "3".
        static const char* names[] = {"Dress", "PantsAndShirt", "SkirtAndShirt"};
        int t = static_cast<int>(o->type);
        r.type = t >= 0 && t < 3 ? names[t] : std::to_string(t);
        r.dress = GarmentReport::Of(o->dress);
        r.shoes = GarmentReport::Of(o->shoes);
        r.skirt = GarmentReport::Of(o->skirt);
        r.pants = GarmentReport::Of(o->pants);
        r.shirt = GarmentReport::Of(o->shirt);
        r.head = GarmentReport::Of(o->AccessoryIn(AccessorySlot::Head));
        r.face = GarmentReport::Of(o->AccessoryIn(AccessorySlot::Face));
        r.neck = GarmentReport::Of(o->AccessoryIn(AccessorySlot::Neck));
        r.hand = GarmentReport::Of(o->AccessoryIn(AccessorySlot::Hand));
        return r;
    }
};

// The gallery's pictures as the driver reports them (newest first).
struct GalleryReport {
    std::vector<std::string> pictures;
    std::string waiting;  // the capture still waiting for its contest place
    void Reflect(Fields& f) {
        f.Field("pictures", pictures);
        f.Field("waiting", waiting);
    }
    static GalleryReport Now() {
        GalleryReport r;
        for (const GalleryEntry& e : GalleryStore::List()) r.pictures.push_back(e.FileName());
        // With nothing waiting, the string stays empty.
        if (auto w = GalleryStore::Waiting()) r.waiting = w->FileName();
        return r;
    }
};

struct StateReport {
    int coins = 0;
    int itemsUsed = 0;
    std::string outfitType;
    bool currentIsDefault = false;
    bool currentIsStylist = false;
    OutfitReport currentOutfit, stylistOutfit;
    GarmentReport chosenHair;
    // Presence only: true means the shared pointer is set, and says nothing about the content.
    bool makeUpSkinTex = false, eyebrowTex = false, eyeLashMaterial = false, eyesTexture = false;
    bool shootingLocation = false, girlTex = false;
    int girlTexWidth = 0, girlTexHeight = 0;
    GalleryReport gallery;
    void Reflect(Fields& f) {
        f.Field("coins", coins);
        f.Field("itemsUsed", itemsUsed);
        f.Field("outfitType", outfitType);
        f.Field("currentIsDefault", currentIsDefault);
        f.Field("currentIsStylist", currentIsStylist);
        f.Field("currentOutfit", currentOutfit);
        f.Field("stylistOutfit", stylistOutfit);
        f.Field("chosenHair", chosenHair);
        f.Field("makeUpSkinTex", makeUpSkinTex);
        f.Field("eyebrowTex", eyebrowTex);
        f.Field("eyeLashMaterial", eyeLashMaterial);
        f.Field("eyesTexture", eyesTexture);
        f.Field("shootingLocation", shootingLocation);
        f.Field("girlTex", girlTex);
        f.Field("girlTexWidth", girlTexWidth);
        f.Field("girlTexHeight", girlTexHeight);
        f.Field("gallery", gallery);
    }
};
}  // namespace

std::string GameStateReport::ToJsonText() {
    using G = GlobalVariables;
    StateReport r;
    r.coins = GameBalance::currentCoins;
    r.itemsUsed = G::itemsUsed;
    // The temporary Outfit exists only to reuse the type naming in OutfitReport::Of; its garments
    // are ignored.
    r.outfitType = OutfitReport::Of(std::make_shared<Outfit>(G::outfitType)).type;
    // The null test comes first because two unset outfits would otherwise compare equal and be
    // reported as a match. The same holds for the stylist line below.
    r.currentIsDefault = G::currentOutfit && G::currentOutfit == G::sdefaultOutfit;
    r.currentIsStylist = G::currentOutfit && G::currentOutfit == G::stylistOutfit;
    r.currentOutfit = OutfitReport::Of(G::currentOutfit);
    r.stylistOutfit = OutfitReport::Of(G::stylistOutfit);
    r.chosenHair = GarmentReport::Of(G::chosenHair);
    r.makeUpSkinTex = G::makeUpSkinTex != nullptr;
    r.eyebrowTex = G::eyebrowTex != nullptr;
    r.eyeLashMaterial = G::eyeLashMaterial != nullptr;
    r.eyesTexture = G::eyesTexture != nullptr;
    r.shootingLocation = G::shootingLocation != nullptr;
    r.girlTex = G::girlTex != nullptr;
    // Without a texture both sizes stay 0, so girlTex is what tells a missing picture.
    if (G::girlTex) {
        r.girlTexWidth = G::girlTex->width();
        r.girlTexHeight = G::girlTex->height();
    }
    r.gallery = GalleryReport::Now();
    return JsonRecords::ToJsonText(r);
}

void GameStateReport::Install() { Driver::SetStateProvider(&GameStateReport::ToJsonText); }
