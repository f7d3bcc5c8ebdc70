/*
 * Runs the make-up salon scene: opening a category builds a scroll list of choices, and a tap on a
 * choice sets up a brush on the body or eyebrow painter, or prepares a picture to be worn on a
 * material. Opening has a part that runs at once (PrepareOpening) and a timed coroutine that fills
 * the list (OpenCategoryC, then BuildList); the tap handlers later find entries by their position
 * in that list. The two painters are shared by all categories, so each opening and each choice
 * must set or clear the mask, brush and ray state left by the one before. Painters report to the
 * undo history through their journal, while worn pictures go through Wear. NextClicked finally
 * hands the finished look to the global state.
 */
#include "makeup/MakeUpManager.h"

#include <algorithm>

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "dressup/ChickDressing.h"
#include "makeup/ItemDrag.h"
#include "makeup/MakeUpHistory.h"
#include "makeup/MakeUpPictures.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/FieldCopy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/SceneError.h"
#include "platform/paint/TexturePainter.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/MakeUpPallete.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/UnlockFlow.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

// What tells the nine lists apart.
struct MakeUpManager::CategoryInfo {
    const char* highlight;             // under categoryScroll
    // A pointer to member, because the table is static and shared while the palettes belong to a
    // manager; it is applied as this->*info.pallete. It must be tested for null, or lip gloss
    // handled first, before it is applied.
    MakeUpManager::Pallete MakeUpManager::*pallete;  // none for lip gloss
    MakeUpManager::Obj MakeUpManager::*choiceTemplate;
    // Decides how entries map to list children: with a remover at child 0, entry i is child i + 1;
    // without one, entry i is child i. SetEyeLash and MarkWornEyeColor use the entry number
    // directly as the child number, so their categories must keep this false.
    bool removerFirst;
    // When true, Open also stores the coroutine in `coro`, which stopRemembered in PrepareOpening
    // can stop. The other openings are reachable only through lastOpening_.
    bool remembered;                   // held in `coro`
    std::vector<const char*> tinted;   // images coloured with the entry's colour
    const char* iconImage;             // image showing the entry's icon
    const char* tool;                  // the draggable tool, if any
    // Where this is null, UseEntry passes an empty ray source on. Lashes have a tool but no tip,
    // because they are worn when the icon enters the face zone and not painted.
    const char* raySource;             // its tip, if any
};

namespace {

using C = MakeUpCategory;

// The lipstick's tool tip stays as it was when a choice gives none.
constexpr bool kKeepRay = true;

// For showing a palette colour in the list. The entry's own alpha is left alone because the brush
// still uses it: a colour with alpha 0.25 shows as a solid icon, yet SetBlush receives 0.25.
Color Opaque(Color c) { return {c.r, c.g, c.b, 1}; }

void Show(GameObject* parent, const char* path, bool on) { SceneObjects::Under(parent, path)->SetActive(on); }

// Gives null when the renderer is missing, when the slot has no material, or when the main texture
// is not a Texture2D, so callers need a single null test. On the body, slot 0 is the skin and slot
// 1 the lashes.
std::shared_ptr<Texture2D> MainTextureOf(Renderer* renderer, int slot = 0) {
    if (!renderer) return nullptr;
    auto material = renderer->MaterialAt(slot);
    return material ? std::dynamic_pointer_cast<Texture2D>(material->mainTexture()) : nullptr;
}

}  // namespace

const MakeUpManager::CategoryInfo& MakeUpManager::Info(MakeUpCategory category) {
    using M = MakeUpManager;
    // Indexed by the numeric value of the category, so the rows must stay in the order of the
    // MakeUpCategory values. A row moved or inserted without the same change in the enum gives a
    // category another one's palette and paths.
    static const CategoryInfo table[] = {
        {"EyeShadowCategory/Selected", &M::eyeShadowsPallete, &M::eyeShadowChoiceTemplate, true, true,
         {"Icon", "Brush/Color"}, nullptr, "Brush", "Brush/raySource"},
        {"LipstickCategory/Selected", &M::lipstickPallete, &M::lipstickChoiceTemplate, true, true,
         {"LipstickBody/Color"}, nullptr, "LipstickBody", "LipstickBody/raySource"},
        {"BlushesCategory/Selected", &M::blushesPallete, &M::blushChoiceTemplate, false, false,
         {"Brush/Color", "Icon"}, nullptr, "Brush", "Brush/raySource"},
        {"EyeLinerCategory/Selected", &M::eyeLinersPallete, &M::eyeLinerChoiceTemplate, true, true,
         {"Brush/Color", "Icon"}, nullptr, "Brush", "Brush/raySource"},
        {"EyeBrowscategory/Selected", &M::eyeBrowsPallete, &M::eyebrowChoiceTemplate, false, false, {}, "Icon", "Icon",
         "Icon/raySource"},
        {"EyeLashesCategory/Selected", &M::eyeLashesPallete, &M::eyeLashChoiceTemplate, false, true, {}, "Icon", "Icon",
         nullptr},
        {"LipGlossCategory/Selected", nullptr, &M::lipGlossChoiceTemplate, true, false, {}, nullptr, nullptr, nullptr},
        {"EyeColorCategory/Selected", &M::eyeColorPallete, &M::eyeColorChoice, false, true, {}, "Icon", nullptr,
         nullptr},
        {"FacePaintCategory/Selected", &M::facePaintPallete, &M::facePaintChoiceTemplate, true, true, {}, "Icon",
         "Brush", "Brush/raySource"},
    };
    return table[static_cast<int>(category)];
}

// Relies on Reflect: a new scene-set field that is not listed there is not carried into a copied
// manager. Coroutine handles, the baked mesh and the undo history belong to one running instance
// and must not be shared with a copy.
MakeUpManager::MakeUpManager(const MakeUpManager& o) : Component(o) {
    // What the scene sets, as Reflect lists it; every run-time handle starts empty.
    FieldCopy::Copy(o, *this);
}

void MakeUpManager::Reflect(Fields& f) {
    f.Field("canvas", canvas);
    f.Field("dressesHolder", dressesHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("skinTex", skinTex);
    lipsMask.Reflect(f, "lipsMask");
    f.Field("lipsPattern", lipsPattern);
    f.Field("lipstickPallete", lipstickPallete);
    f.Field("lipstickChoiceTemplate", lipstickChoiceTemplate);
    f.Field("lipGlossChoiceTemplate", lipGlossChoiceTemplate);
    f.Field("lipGlossTex", lipGlossTex);
    eyeShadowsMask.Reflect(f, "eyeShadowsMask");
    f.Field("eyeShadowsPallete", eyeShadowsPallete);
    f.Field("eyeShadowChoiceTemplate", eyeShadowChoiceTemplate);
    eyeShadowPatternMask.Reflect(f, "eyeShadowPatternMask");
    f.Field("eyeShadowPattern", eyeShadowPattern);
    blushesMask.Reflect(f, "blushesMask");
    f.Field("blushesPallete", blushesPallete);
    f.Field("blushChoiceTemplate", blushChoiceTemplate);
    eyeLinersMask.Reflect(f, "eyeLinersMask");
    f.Field("eyeLinersPallete", eyeLinersPallete);
    f.Field("eyeLinerChoiceTemplate", eyeLinerChoiceTemplate);
    f.Field("eyeLashesPallete", eyeLashesPallete);
    f.Field("eyeLashChoiceTemplate", eyeLashChoiceTemplate);
    f.Field("facePaintPallete", facePaintPallete);
    f.Field("facePaintChoiceTemplate", facePaintChoiceTemplate);
    facePaintMask.Reflect(f, "facePaintMask");
    f.Field("chickBody", chickBody);
    f.Field("eyebrows", eyebrows);
    f.Field("eyeBrowsPallete", eyeBrowsPallete);
    f.Field("eyebrowChoiceTemplate", eyebrowChoiceTemplate);
    f.Field("eyeColorPallete", eyeColorPallete);
    f.Field("eyeColorChoice", eyeColorChoice);
    f.Field("eyesObject", eyesObject);
    f.Field("makeUpRemover", makeUpRemover);
    f.Field("smr", smr);
    f.Field("collider", collider);
    f.Field("categoryScroll", categoryScroll);
    f.Field("selectionScroll", selectionScroll);
    f.Field("scrollHolder", scrollHolder);
    f.Field("blipstick", blipstick);
    f.Field("bfpaint", bfpaint);
    f.Field("blash", blash);
    f.Field("bliner", bliner);
    f.Field("beyeshadow", beyeshadow);
    f.Field("beyebrow", beyebrow);
    f.Field("bgloss", bgloss);
    f.Field("eyebrowsObject", eyebrowsObject);
    f.Field("undoButton", undoButton);
    // These two values are computed from the current state, so they are produced on output only
    // and ignored on reading. Before Start there is no history, and the undo report keeps its
    // default values.
    if (!f.IsReading()) {
        MadeUp madeUp = Report();
        f.Field("madeUp", madeUp);
        UndoReport undo;
        if (history_) {
            undo.steps = static_cast<int>(history_->Steps());
            undo.bytes = static_cast<int>(history_->bytes());
        }
        f.Field("undo", undo);
    }
}

void MakeUpManager::UndoReport::Reflect(Fields& f) {
    f.Field("steps", steps);
    f.Field("bytes", bytes);
}

void MakeUpManager::MadeUp::Reflect(Fields& f) {
    f.Field("lips", lips);
    f.Field("eyeShadows", eyeShadows);
    f.Field("blushes", blushes);
    f.Field("eyeLiners", eyeLiners);
    f.Field("facePaint", facePaint);
    f.Field("eyebrows", eyebrows);
    f.Field("eyesClosed", eyesClosed);
    f.Field("lashes", lashes);
    f.Field("eyes", eyes);
}

// Measures the look from the pictures themselves, not from the Count flags, so the numbers fall
// again after an undo or a remover. Each part is filled only when its objects exist; a missing one
// leaves the default in place.
MakeUpManager::MadeUp MakeUpManager::Report() const {
    MadeUp r;
    if (smr) {
        r.eyesClosed = smr->GetBlendShapeWeight(1);
        if (Tex lashes = MainTextureOf(smr.get(), 1)) r.lashes = lashes->name;
    }
    if (eyesObject)
        if (Tex eyes = MainTextureOf(eyesObject->GetComponent<SkinnedMeshRenderer>())) r.eyes = eyes->name;
    if (Tex brows = eyebrows ? eyebrows->drawingTexture() : nullptr; brows && browsAtStart_)
        r.eyebrows = MakeUpPictures::CountChanged(*brows, *browsAtStart_);
    // Each body count compares the painted texture with the bare skin through one mask. Without
    // either picture there is nothing to compare, so the counts keep their defaults while the
    // eyes, lashes and eyebrows found above are still returned.
    Tex now = chickBody ? chickBody->drawingTexture() : nullptr;
    if (!now || !skinTex) return r;
    auto count = [&](const Tex& mask) { return mask ? MakeUpPictures::CountChanged(*now, *skinTex, *mask) : 0; };
    r.lips = count(lipsMask);
    r.eyeShadows = count(eyeShadowsMask);
    r.blushes = count(blushesMask);
    r.eyeLiners = count(eyeLinersMask);
    r.facePaint = count(facePaintMask);
    return r;
}

// ---- creation and scene start -------------------------------------------------

void MakeUpManager::Awake() {
    // Unlocks must be loaded before a list is built, since BuildList reads Locked to choose the
    // lock marks. Palettes that are not set are skipped.
    for (const Pallete* p : {&eyeBrowsPallete, &eyeColorPallete, &eyeLashesPallete, &eyeLinersPallete,
                             &eyeShadowsPallete, &facePaintPallete, &lipstickPallete, &blushesPallete})
        if (*p) (*p)->LoadUnlocked();
    // The painters are created here when the scene gives none, so that Start finds them when it
    // connects the undo journal.
    if (!chickBody && smr) chickBody = smr->gameObject()->AddComponent<TexturePainter>();
    if (!eyebrows && eyebrowsObject) eyebrows = eyebrowsObject->AddComponent<TexturePainter>();
}

void MakeUpManager::Start() {
    canvas = SceneObjects::Canvas();
    bakedMesh = std::make_shared<Mesh>();
    selectionScroll = SceneObjects::UnderCanvas("MakeUpSalon/ScrollHolder/SelectionScrollView/Viewport/Content");
    categoryScroll = SceneObjects::UnderCanvas("MakeUpSalon/ScrollHolder/CategoryScrollView/Viewport/Content");
    scrollHolder = SceneObjects::UnderCanvas("MakeUpSalon/ScrollHolder");
    UpdateMesh();
    LoadDressUpChoices();
    // Kept as the picture to compare with in Report, so it has to be taken before the first
    // eyebrow stroke.
    if (eyebrows) browsAtStart_ = MainTextureOf(eyebrows->gameObject()->GetComponent<SkinnedMeshRenderer>());
    // The press counter is what separates strokes: paint laid before the next press belongs to the
    // same undo step. Both painters get the same history, so body and eyebrow strokes are undone
    // in the one order in which they were made.
    history_ = std::make_shared<MakeUpHistory>([] { return Input::pressCount(); });
    for (TexturePainter* painter : {chickBody.get(), eyebrows.get()})
        if (painter) painter->journal = history_;
    RefreshUndoButton();
}

void MakeUpManager::LateUpdate() {
    // Checked each frame because paint reaches the history straight from the painters, without
    // passing through this class.
    RefreshUndoButton();
    // Freed memory is given back only on frames in which a mask really let its pixels go, so an
    // idle frame does not pay for that call.
    if (LetIdleMasksGo()) ProcessMemory::ReturnFreed();
}

// Drops the pixels of masks that neither painter is using and tells whether any were dropped.
// Masks are compared by identity, so a mask must be set on a painter as the same texture object
// for it to count as in use.
bool MakeUpManager::LetIdleMasksGo() const {
    auto inUse = [&](const Tex& mask) {
        for (const TexturePainter* painter : {chickBody.get(), eyebrows.get()})
            if (painter && painter->drawingMask == mask) return true;
        return false;
    };
    bool released = false;
    // A mask nothing has read yet holds no pixels: asking for it here would
    // read it only to let it go.
    for (const Mask* mask :
         {&lipsMask, &eyeShadowsMask, &eyeShadowPatternMask, &blushesMask, &eyeLinersMask, &facePaintMask})
        if (mask->loaded() && *mask && !inUse(*mask) && (*mask)->ReleasePixels()) released = true;
    return released;
}

void MakeUpManager::LoadDressUpChoices() {
    // The upper body only; the salon shows no hair or make-up from the shared state.
    ChickDressing::DressUpperBody(dressesHolder.get(), shirtsHolder.get(), GlobalVariables::currentOutfit.get());
}

// ---- category openings --------------------------------------------------------

void MakeUpManager::SetBodyCollider(bool on) {
    if (GameObject* body = Body().gameObject())
        if (auto* c = body->GetComponent<MeshCollider>()) c->SetEnabled(on);
}

// Whether the scene names the mask is enough here; its pixels are read by
// the strokes that need them.
void MakeUpManager::SetPaintingToMask() { Body().paintingEnabled = facePaintMask.named(); }

// The part of an opening that takes effect before the list's delay: eyes, collider, painter
// switches and the previous coroutine. The cases differ on purpose in what they touch, so a step
// should not be moved into common code without checking each case.
void MakeUpManager::PrepareOpening(MakeUpCategory category) {
    TexturePainter& body = Body();
    // SetBlush turns connectStrokes on and the choices turn the ray on, and both outlive the
    // category. Without this reset, the next category's brush would start with the blush's joined
    // strokes or with the tip of a tool from a list that is going away.
    auto rayAndStrokesOff = [&] {
        body.useRaySource = false;
        body.connectStrokes = false;
    };
    auto stopRemembered = [&] {
        if (coro) StopCoroutine(coro);
        coro = {};
    };
    switch (category) {
        case C::EyeShadows:
            CleanScroll();
            // Painting rays need the collider. The eyebrow opening switches it off, so a category
            // that paints the body has to switch it on again, whatever was open before.
            SetBodyCollider(true);
            SetPaintingToMask();
            rayAndStrokesOff();
            stopRemembered();
            break;
        case C::Lipstick:
            SetBodyCollider(true);
            OpenEyes();
            SetPaintingToMask();
            rayAndStrokesOff();
            stopRemembered();
            break;
        case C::Blushes:
            OpenEyes();
            // After the eyebrows (which switch it off) blush strokes would
            // reach nothing without it.
            SetBodyCollider(true);
            break;
        case C::EyeLiners:
            SetBodyCollider(true);
            rayAndStrokesOff();
            stopRemembered();
            break;
        case C::Eyebrows:
            SetPaintingToMask();
            rayAndStrokesOff();
            // Eyebrow strokes go to a painter of their own; with the body collider off, rays do
            // not land on the face.
            SetBodyCollider(false);
            break;
        case C::EyeLashes:
            OpenEyes();
            body.useRaySource = false;
            body.DisableDrawing();
            stopRemembered();
            break;
        case C::LipGloss:
            SetBodyCollider(true);
            SetPaintingToMask();
            rayAndStrokesOff();
            break;
        case C::EyeColor:
            OpenEyes();
            stopRemembered();
            break;
        case C::FacePaint:
            SetBodyCollider(true);
            OpenEyes();
            SetPaintingToMask();
            rayAndStrokesOff();
            stopRemembered();
            break;
    }
}

void MakeUpManager::Open(MakeUpCategory category) {
    PrepareOpening(category);
    // The openings not held in `coro` (blushes, eyebrows, lip gloss) are
    // cancelled by the next opening too, so two quick presses never build
    // two lists into one content.
    if (lastOpening_) StopCoroutine(lastOpening_);
    Coroutine routine = StartCoroutine(OpenCategoryC(category));
    lastOpening_ = routine;
    if (Info(category).remembered) coro = routine;
    ClientIdeSystem::Control(ClientIde::Native, "101");
}

void MakeUpManager::OpenEyeShadowsCategory() { Open(C::EyeShadows); }
void MakeUpManager::OpenLipsCategory() { Open(C::Lipstick); }
void MakeUpManager::OpenBlushesCategory() { Open(C::Blushes); }
void MakeUpManager::OpenEyeLinersCategory() { Open(C::EyeLiners); }
void MakeUpManager::OpenEyebrowsCategory() { Open(C::Eyebrows); }
void MakeUpManager::OpenEyeLashesCategory() { Open(C::EyeLashes); }
void MakeUpManager::OpenLipGlossCategory() { Open(C::LipGloss); }
void MakeUpManager::OpenEyeColorCategory() { Open(C::EyeColor); }
void MakeUpManager::OpenFacePaintCategory() { Open(C::FacePaint); }

// The nine category routines (OpenEyeShadowsCategoryC ... OpenFacePaintCategoryC) in one.
Routine MakeUpManager::OpenCategoryC(MakeUpCategory category) {
    // Empty while the old list is going and the new one is not yet built, so an undo in that time
    // does not try to mark an eye colour in the wrong children. BuildList sets it again.
    listCategory_.reset();
    if (category != C::Blushes) PlayClick();
    if (category != C::Blushes && category != C::FacePaint) Body().DisableDrawing();
    if (auto* animator = scrollHolder->GetComponent<Animator>()) animator->SetTrigger("show");
    // Eye shadows were already cleared in PrepareOpening. For the others, clearing here leaves the
    // wait below between destroying the old children and adding the new ones, which keeps child
    // numbers equal to list positions.
    if (category != C::EyeShadows) CleanScroll();
    // All highlights are cleared before the one for this category is lit, so at most one category
    // stays marked.
    DeselectCategories();
    DeselectChoices();
    SceneObjects::Under(categoryScroll.get(), Info(category).highlight)->SetActive(true);
    co_await WaitForSeconds{0.4f};
    if (category == C::EyeShadows) co_await NextFrame{};
    BuildList(category);
}

void MakeUpManager::CleanScroll() {
    Transform* content = selectionScroll->transform();
    // Goes from last to first so that the numbers of the children still to be visited stay valid
    // even if a destroyed child leaves at once.
    for (int i = content->childCount() - 1; i >= 0; --i) Object::Destroy(content->GetChild(i)->gameObject());
}

void MakeUpManager::DeselectCategories() {
    for (Transform* child : categoryScroll->transform()->children()) Show(child->gameObject(), "Selected", false);
}

void MakeUpManager::DeselectChoices() {
    // The mark is found by position: the second child of a choice. A choice with fewer than two
    // children has no mark and is skipped, so a template's child order matters here.
    for (Transform* child : selectionScroll->transform()->children())
        if (child->childCount() > 1) child->GetChild(1)->gameObject()->SetActive(false);
}

// ---- building the lists -------------------------------------------------------

GameObject* MakeUpManager::AddChoice(const Obj& templ, bool keepWorld) {
    if (!templ) throw SceneError("There is no choice template in the make-up salon!");
    GameObject* choice = Instantiate(templ.get(), selectionScroll->transform(), keepWorld);
    choice->SetActive(true);
    Transform* t = choice->transform();
    // Keeping the world transform makes the clone's local scale compensate for the parent's, so it
    // is set back to one. Lip gloss passes false and keeps the scale of its template.
    if (keepWorld) t->localScale = Vector3::one();
    t->localPosition.z = 0;
    return choice;
}

void MakeUpManager::BuildList(MakeUpCategory category) {
    const CategoryInfo& info = Info(category);
    listCategory_ = category;
    // Must come before the entries: OnRemoverTapped takes child 0 as the lipstick remover, and the
    // gloss listener takes child 1 as the gloss.
    if (info.removerFirst) AddRemover(category);
    // Lip gloss has no palette member, so it has to leave before info.pallete is applied below.
    if (category == C::LipGloss) {
        AddLipGloss();
        return;
    }
    const Pallete& pallete = this->*info.pallete;
    if (!pallete) throw SceneError("There is no palette for a make-up category!");
    for (size_t i = 0; i < pallete->makeupChoices.size(); ++i) {
        const MakeUpChoice& entry = pallete->makeupChoices[i];
        GameObject* choice = AddChoice(this->*info.choiceTemplate, true);
        if (category == C::EyeShadows) choice->name = std::to_string(i);
        FillLook(category, choice, entry);
        // A locked entry shows the mark of its lock type and a free one shows neither. For
        // example, a locked Coins entry priced 50 shows LockedCoins with the text 50 and hides
        // LockedVideo.
        const bool coins = entry.Locked && entry.lockType == LockType::Coins;
        Show(choice, "LockedVideo", entry.Locked && entry.lockType == LockType::Video);
        Show(choice, "LockedCoins", coins);
        if (coins)
            SceneObjects::ComponentOf<Text>(SceneObjects::Under(choice, "LockedCoins/Text"))
                ->SetText(std::to_string(entry.price));
        Ref<GameObject> ref(choice);
        const int index = static_cast<int>(i);
        // The listener holds the entry's number, not its lock state or a reference to it, so a tap
        // reads the palette as it is then: an entry unlocked after the list was built works
        // without rebuilding. The manager is checked before use because the button may outlive it.
        SceneObjects::ComponentOf<Button>(choice)->onClick.AddListener(
            [self = Ref<MakeUpManager>(this), category, index, ref] {
                if (MakeUpManager* m = self.get()) m->OnChoiceTapped(category, index, ref);
            });
    }
}

void MakeUpManager::FillLook(MakeUpCategory category, GameObject* choice, const MakeUpChoice& entry) {
    const CategoryInfo& info = Info(category);
    for (const char* path : info.tinted)
        SceneObjects::ComponentOf<Image>(SceneObjects::Under(choice, path))->color = Opaque(entry.color);
    if (info.iconImage) SceneObjects::ComponentOf<Image>(SceneObjects::Under(choice, info.iconImage))->sprite = entry.icon;
}

void MakeUpManager::AddRemover(MakeUpCategory category) {
    GameObject* remover = AddChoice(makeUpRemover, true);
    Ref<GameObject> ref(remover);
    SceneObjects::ComponentOf<Button>(remover)->onClick.AddListener(
        [self = Ref<MakeUpManager>(this), category, ref] {
            if (MakeUpManager* m = self.get()) m->OnRemoverTapped(category, ref);
        });
    // Tapping these removers closes the eyes so that the lids can be rubbed; letting go of the
    // tool opens them again.
    if (category == C::EyeShadows || category == C::EyeLiners) {
        auto* tool = SceneObjects::ComponentOf<ItemDrag>(SceneObjects::Under(remover, "Icon"));
        tool->onEndDrag.AddListener([self = Ref<MakeUpManager>(this)] {
            if (MakeUpManager* m = self.get()) m->OpenEyes();
        });
    }
}

void MakeUpManager::AddLipGloss() {
    GameObject* gloss = AddChoice(lipGlossChoiceTemplate, false);
    SceneObjects::ComponentOf<Button>(gloss)->onClick.AddListener([self = Ref<MakeUpManager>(this)] {
        MakeUpManager* m = self.get();
        if (!m) return;
        // The remover is child 0 in this list, so the gloss is child 1. The child is looked up at
        // the tap, not captured when the list is built.
        GameObject* choice = m->SelectionChild(1);
        m->ReadyTool(choice);
        m->SetLipGloss(SceneObjects::Under(choice, "Icon/raySource"));
    });
}

void MakeUpManager::ReadyTool(GameObject* choice) {
    // The gloss and the removers have no catalogue entry to ready their tool,
    // and their templates ship it resting: a tap readies it, as a tap on a
    // free entry readies that entry's tool.
    SceneObjects::ComponentOf<ItemDrag>(SceneObjects::Under(choice, "Icon"))->isDraggable = true;
}

GameObject* MakeUpManager::SelectionChild(int index) const {
    Transform* child = selectionScroll->transform()->GetChild(index);
    if (!child) throw SceneError("There is no choice " + std::to_string(index) + " in the make-up list!");
    return child->gameObject();
}

// ---- taps ---------------------------------------------------------------------

void MakeUpManager::OnChoiceTapped(MakeUpCategory category, int index, Obj choice) {
    const CategoryInfo& info = Info(category);
    const Pallete& pallete = this->*info.pallete;
    GameObject* go = choice.get();
    if (!go || !pallete || index >= static_cast<int>(pallete->makeupChoices.size())) return;
    ItemDrag* tool = info.tool ? SceneObjects::ComponentOf<ItemDrag>(SceneObjects::Under(go, info.tool)) : nullptr;
    if (!pallete->makeupChoices[static_cast<size_t>(index)].Locked) {
        if (tool) tool->isDraggable = true;
        UseEntry(category, index, go);
        return;
    }
    // A locked entry's tool must not be dragged. A successful unlock only clears the lock and
    // hides the marks, so the entry has to be tapped once more before its tool is readied and its
    // brush set.
    if (tool) tool->isDraggable = false;
    OfferUnlock(category, index, choice);
}

void MakeUpManager::UseEntry(MakeUpCategory category, int index, GameObject* choice) {
    const CategoryInfo& info = Info(category);
    const MakeUpChoice& entry = (this->*info.pallete)->makeupChoices[static_cast<size_t>(index)];
    Obj ray = info.raySource ? Obj(SceneObjects::Under(choice, info.raySource)) : Obj();
    switch (category) {
        case C::EyeShadows: SetEyeShadow(entry.color, ray); break;
        case C::Lipstick:
            Debug::Log(std::to_string(index));
            SetLipstick(entry.color, ray);
            break;
        case C::Blushes: SetBlush(entry.color, ray); break;
        case C::EyeLiners: SetEyeLiner(entry.color, ray); break;
        case C::Eyebrows: SetEyeBrow(entry.texture, ray); break;
        case C::EyeLashes: SetEyeLash(index, entry.texture); break;
        case C::EyeColor:
            ChooseEyeColor(entry.texture);
            // Cleared first, because the tapped choice is itself one of the children being
            // cleared.
            DeselectChoices();
            Show(choice, "Selected", true);
            break;
        case C::FacePaint: SetFacePaint(entry.texture, ray); break;
        case C::LipGloss: break;
    }
}

// The wordings written out here differ only in the spaces around the price: face paint has one
// before the number and none after it, and the default has the reverse.
std::string MakeUpManager::CoinOfferText(MakeUpCategory category, int price) {
    const std::string p = std::to_string(price);
    switch (category) {
        case C::EyeLiners: return "解锁物品花费 " + p + " 金币?";
        case C::EyeColor: return "解锁物品花费" + p + "金币?";
        case C::FacePaint: return "解锁物品花费 " + p + "金币?";
        // Blushes have no wording of their own: the common offer.
        case C::Blushes: return UnlockFlow::CoinOfferText(price);
        default: return "解锁物品花费" + p + " 金币?";
    }
}

void MakeUpManager::OfferUnlock(MakeUpCategory category, int index, Obj choice) {
    Pallete pallete = this->*Info(category).pallete;
    MakeUpChoice& entry = pallete->makeupChoices[static_cast<size_t>(index)];
    UnlockFlow::Offer offer;
    offer.lockType = entry.lockType;
    offer.price = entry.price;
    offer.coinOfferText = CoinOfferText(category, entry.price);
    const size_t i = static_cast<size_t>(index);
    // The callbacks keep the palette handle and the entry's number by value. They can run after
    // this method has returned, when a captured reference to the local palette would no longer be
    // valid. The lock is cleared before SaveUnlocked so that the saved state includes the new
    // unlock.
    offer.unlockedByVideo = [pallete, i, choice] {
        pallete->makeupChoices[i].Locked = false;
        pallete->SaveUnlocked();
        UnlockFlow::HideLockMarks(choice);
    };
    offer.unlockedByCoins = [pallete, i, choice] {
        UnlockFlow::HideLockMarks(choice);
        pallete->makeupChoices[i].Locked = false;
        pallete->SaveUnlocked();
    };
    UnlockFlow::OfferUnlock(*MenuManager::OfScene(), std::move(offer));
}

// A remover is an ordinary brush that paints the bare skin picture through the mask of its
// category. The ray source is set at once in each case, while the mask and brush of
// SetMakeUpRemoverC follow after its short wait.
void MakeUpManager::OnRemoverTapped(MakeUpCategory category, Obj remover) {
    if (remover) ReadyTool(remover.get());
    switch (category) {
        case C::EyeShadows:
        case C::EyeLiners:
            StartCoroutine(SetMakeUpRemoverC(category == C::EyeShadows ? eyeShadowsMask : eyeLinersMask));
            RayFromRemover(remover);
            CloseEyes();
            break;
        case C::Lipstick:
            SetMakeUpRemover(lipsMask);
            // Child 0 is the remover, because the lipstick list adds it before its entries.
            RayFromRemover(SelectionChild(0));
            break;
        case C::FacePaint:
            StartCoroutine(SetMakeUpRemoverC(facePaintMask));
            RayFromRemover(remover);
            break;
        case C::LipGloss: {
            // At once, without the removers' wait.
            TexturePainter& body = Body();
            body.SetDrawingMask(lipsMask);
            // The same brush as in SetMakeUpRemoverC, so a change to the removers' size or flags
            // has to be made in both places.
            body.SetVectorBrush(BrushShape::Circle, 20, 20, Color::white(), skinTex, false, false, true, false);
            RayFromRemover(remover);
            body.EnableDrawing();
            break;
        }
        default: break;
    }
}

void MakeUpManager::RayFromRemover(const Obj& remover) {
    if (!remover) return;
    TexturePainter& body = Body();
    body.SetRaySource(SceneObjects::Under(remover.get(), "Icon/raySource"));
    body.useRaySource = true;
}

// ---- applying make-up -----------------------------------------------------------

TexturePainter& MakeUpManager::Body() const {
    if (!chickBody) throw SceneError("There is no 'chickBody' painter in the make-up salon!");
    return *chickBody;
}

TexturePainter& MakeUpManager::Brows() const {
    if (!eyebrows) throw SceneError("There is no 'eyebrows' painter in the make-up salon!");
    return *eyebrows;
}

MakeUpManager::Tex MakeUpManager::CurrentBodyTexture() const {
    return MainTextureOf(Body().gameObject()->GetComponent<SkinnedMeshRenderer>());
}

void MakeUpManager::PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_MakeUpButtonClick();
}

// Adds one item for a make-up kind the first time it is used: three lipstick taps count as 1. The
// flags are among the reflected fields, and undo does not lower them.
void MakeUpManager::Count(bool& flag) {
    if (flag) return;
    flag = true;
    GlobalVariables::CountItem(1);
}

void MakeUpManager::ShowHint(const char* hint) { SceneObjects::Under(canvas.get(), hint)->SetActive(true); }

// Points the painter at the tool's tip when there is one. Without a tip the ray is switched off,
// unless the caller asks to keep it, in which case the painter's earlier ray state stays.
void MakeUpManager::Ray(TexturePainter& painter, const Obj& raySource, bool keepWhenNone) {
    if (raySource) {
        painter.SetRaySource(raySource.get());
        painter.useRaySource = true;
    } else if (!keepWhenNone) {
        painter.useRaySource = false;
    }
}

// Checks the three pictures before they are dereferenced, so a picture not set in the scene ends
// in a named error and not in a null access. The stamp routines depend on this check.
MakeUpManager::Tex MakeUpManager::combineTex(const Tex& fitToTexture, const Tex& texToFit, const Tex& maskTex) {
    if (!fitToTexture || !texToFit || !maskTex) throw SceneError("A make-up stamp is missing its textures!");
    return MakeUpPictures::combineTex(*fitToTexture, *texToFit, *maskTex);
}

// The coroutines below take the colour, ray source and textures by value. Their bodies go on after
// these short callers have returned, so reference parameters would dangle after the first
// co_await.
void MakeUpManager::SetEyeShadow(Color c, Obj raySource) { StartCoroutine(SetEyeShadowC(c, raySource)); }
void MakeUpManager::SetLipstick(Color c, Obj raySource) { StartCoroutine(SetLipstickC(c, raySource)); }
void MakeUpManager::SetEyeLiner(Color c, Obj raySource) { StartCoroutine(SetEyeLinerC(c, raySource)); }
void MakeUpManager::SetLipGloss(Obj raySource) { StartCoroutine(SetLipGlossC(raySource)); }
void MakeUpManager::SetFacePaint(Tex maskTex, Obj raySource) { StartCoroutine(SetFacePaintC(maskTex, raySource)); }
void MakeUpManager::SetMakeUpRemover(Tex mask) { StartCoroutine(SetMakeUpRemoverC(mask)); }

Routine MakeUpManager::SetEyeShadowC(Color c, Obj raySource) {
    CloseEyes();
    PlayClick();
    Count(beyeshadow);
    ShowHint("MakeUpTutorial/EyeShadows");
    // Each tap gets a picture of its own, the size of the pattern. A second tap during the wait
    // therefore writes into another picture and does not recolour the first.
    auto picture = std::make_shared<Texture2D>(eyeShadowPattern->width(), eyeShadowPattern->height(),
                                               TextureFormat::RGBA32, false);
    co_await WaitForSeconds{0.2f};
    TexturePainter& body = Body();
    body.SetDrawingMask(eyeShadowsMask);
    MakeUpPictures::WriteEyeShadowPicture(*eyeShadowPattern, c, *picture);
    co_await WaitForEndOfFrame{};
    // In the strokes of this class, the third flag is true wherever a drawing mask is set first,
    // and false for lipstick, gloss and eyebrows, which set none. Keep the flag and the
    // SetDrawingMask call together when changing a brush.
    body.SetVectorBrush(BrushShape::Circle, 10, 10, c, combineTex(skinTex, picture, eyeShadowPatternMask), false,
                        false, true, false);
    Ray(body, raySource);
    body.EnableDrawing();
}

Routine MakeUpManager::SetLipstickC(Color c, Obj raySource) {
    PlayClick();
    Count(blipstick);
    ShowHint("MakeUpTutorial/Lips");
    co_await WaitForSeconds{0.2f};
    // Built after the wait, so the click sound and the hint come before the picture work.
    Tex picture = MakeUpPictures::LipstickPicture(*lipsPattern, c);
    co_await WaitForEndOfFrame{};
    TexturePainter& body = Body();
    // The stamp is fitted to the body texture as it is at this moment, where eye shadow and face
    // paint use the bare skin. No mask is set on the painter here; the face paint mask goes into
    // the stamp instead.
    body.SetVectorBrush(BrushShape::Circle, 10, 10, c, combineTex(CurrentBodyTexture(), picture, facePaintMask),
                        false, false, false, false);
    Ray(body, raySource, kKeepRay);
    body.EnableDrawing();
}

Routine MakeUpManager::SetEyeLinerC(Color c, Obj raySource) {
    CloseEyes();
    PlayClick();
    Count(bliner);
    ShowHint("MakeUpTutorial/EyeLiners");
    co_await WaitForSeconds{0.2f};
    TexturePainter& body = Body();
    body.SetDrawingMask(eyeLinersMask);
    co_await WaitForEndOfFrame{};
    // No picture is passed: the liner is the plain colour, and eyeLinersMask is what bounds it.
    body.SetVectorBrush(BrushShape::Circle, 10, 10, c, nullptr, false, false, true, false);
    Ray(body, raySource);
    body.EnableDrawing();
}

Routine MakeUpManager::SetLipGlossC(Obj raySource) {
    co_await WaitForSeconds{0.2f};
    PlayClick();
    Count(bgloss);
    co_await WaitForEndOfFrame{};
    ShowHint("MakeUpTutorial/Lips");
    TexturePainter& body = Body();
    body.SetVectorBrush(BrushShape::Circle, 10, 10, Color(1, 0, 0, 1),
                        combineTex(CurrentBodyTexture(), lipGlossTex, facePaintMask), false, false, false, false);
    Ray(body, raySource);
    body.EnableDrawing();
}

Routine MakeUpManager::SetFacePaintC(Tex maskTex, Obj raySource) {
    PlayClick();
    Count(bfpaint);
    co_await WaitForSeconds{0.2f};
    TexturePainter& body = Body();
    body.SetDrawingMask(facePaintMask);
    co_await WaitForEndOfFrame{};
    body.SetVectorBrush(BrushShape::Circle, 20, 20, Color(1, 0, 0, 1), combineTex(skinTex, maskTex, facePaintMask),
                        false, false, true, false);
    co_await WaitForEndOfFrame{};
    body.SetRaySource(raySource.get());
    body.useRaySource = true;
    body.EnableDrawing();
}

Routine MakeUpManager::SetMakeUpRemoverC(Tex mask) {
    co_await WaitForSeconds{0.3f};
    TexturePainter& body = Body();
    // The mask arrives as a parameter, so one routine serves eye shadow, lipstick, liner and face
    // paint. Painting white with skinTex as the picture brings the original skin back, and the
    // undo history records it like any other stroke.
    body.SetDrawingMask(mask);
    body.SetVectorBrush(BrushShape::Circle, 20, 20, Color::white(), skinTex, false, false, true, false);
    body.EnableDrawing();
}

// Runs without a coroutine, so mask, brush and ray are all in place when it returns.
void MakeUpManager::SetBlush(Color c, Obj raySource) {
    TexturePainter& body = Body();
    body.SetDrawingMask(blushesMask);
    // A soft brush that blends towards the colour by its alpha on every pass
    // (rubbing longer gives deeper cheeks). Adding the colour instead, as a
    // blush would on pale skin, only lightens the chick's yellow towards
    // white: its red is full already and its green nearly so.
    body.SetVectorBrush(BrushShape::Circle, 10, 10, c, nullptr, false, false, true, true);
    // The one place that joins strokes; PrepareOpening clears it again for the other brushes.
    body.connectStrokes = true;
    Ray(body, raySource);
    body.EnableDrawing();
}

void MakeUpManager::SetEyeBrow(Tex tex, Obj raySource) {
    PlayClick();
    Count(beyebrow);
    ShowHint("MakeUpTutorial/EyeBrows");
    // The body painter is stopped first, so that the same gesture does not also lay the previous
    // body brush on the face.
    Body().DisableDrawing();
    TexturePainter& brows = Brows();
    brows.SetVectorBrush(BrushShape::Circle, 50, 50, Color(1, 0, 0, 1), tex, false, false, false, false);
    Ray(brows, raySource);
    brows.EnableDrawing();
}

void MakeUpManager::SetEyeLash(int index, Tex tex) {
    PlayClick();
    Count(blash);
    ShowHint("MakeUpTutorial/EyeLashes");
    // The lash list has no remover, so the entry number is also the child number. With one added,
    // entry 0 would find the remover's icon here.
    auto* tool = SceneObjects::ComponentOf<ItemDrag>(SceneObjects::Under(SelectionChild(index), "Icon"));
    // The lashes change only when the dragged icon touches the face.
    Ref<SkinnedMeshRenderer> body = smr;
    Ref<MakeUpManager> self(this);
    tool->onZoneEnter.AddListener([body, self, tex] {
        SkinnedMeshRenderer* renderer = body.get();
        if (!renderer) return;
        auto lashes = renderer->MaterialAt(1);
        // While the salon exists the swap goes through Wear, so that undo can take it back.
        // Without the salon there is no history to tell, and the picture is set directly.
        if (MakeUpManager* salon = self.get()) salon->Wear(lashes, tex);
        else if (lashes) lashes->SetMainTexture(tex);
    });
}

void MakeUpManager::ChooseEyeColor(Tex tex) { Wear(EyesMaterial(), tex); }

// Undo compares this result with the materials in the history by identity, so repeated calls must
// give the same material object and not a fresh copy.
std::shared_ptr<Material> MakeUpManager::EyesMaterial() const {
    auto* renderer = eyesObject ? eyesObject->GetComponent<SkinnedMeshRenderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

void MakeUpManager::Wear(const std::shared_ptr<Material>& material, Tex tex) {
    if (!material) return;
    // The history has to see the material before the new picture is set; afterwards the old one
    // could no longer be read from it. Any new code that changes a worn picture should come
    // through here, or undo will miss it.
    if (history_) history_->BeforeSwap(material);
    material->SetMainTexture(tex);
}

// ---- undo -------------------------------------------------------------------------

void MakeUpManager::Undo() {
    // When nothing was taken back, the marks and the button are left as they are.
    if (!history_ || !history_->Undo()) return;
    const auto& swaps = history_->lastUndoneSwaps();
    // The mark is moved only if the eye colour list is showing and this undo really changed the
    // eyes; undoing a brush stroke leaves it alone. An empty listCategory_ compares unequal, so a
    // list still being built is skipped.
    if (listCategory_ == C::EyeColor && std::find(swaps.begin(), swaps.end(), EyesMaterial()) != swaps.end())
        MarkWornEyeColor();
    RefreshUndoButton();
}

// Marks the entry whose texture the eyes wear now. It relies on Undo having found the eyes'
// material among the swaps, which proves it is not null, since Wear never records a null one. If
// the worn texture is not in the palette, such as the eyes the scene began with, no entry may be
// marked.
void MakeUpManager::MarkWornEyeColor() {
    DeselectChoices();
    auto material = EyesMaterial();
    const auto& entries = eyeColorPallete->makeupChoices;
    const int shown = selectionScroll->transform()->childCount();
    // Bounded by both the palette and the children present, because SelectionChild throws for a
    // child that is not there. Entry i is child i, as this list has no remover.
    for (int i = 0; i < static_cast<int>(entries.size()) && i < shown; ++i)
        if (entries[static_cast<size_t>(i)].texture == material->mainTexture()) Show(SelectionChild(i), "Selected", true);
}

void MakeUpManager::RefreshUndoButton() {
    Button* button = undoButton.get();
    if (!button) return;
    const bool can = history_ && history_->CanUndo();
    // Runs each frame, so it writes only on a change. Both values are compared: if other code
    // changes interactable, the first test fails and the button and its Greyed child are set
    // again.
    if (button->interactable == can && undoShown_ == can) return;
    button->interactable = can;
    undoShown_ = can;
    if (Transform* greyed = button->transform()->Find("Greyed")) greyed->gameObject()->SetActive(!can);
}

void MakeUpManager::SetPaintLips() {
    TexturePainter& body = Body();
    body.SetDrawingTexture(skinTex);
    body.SetDrawingMask(lipsMask);
    body.SetVectorBrush(BrushShape::Circle, 32, 32, Color(0, 0, 1, 1), nullptr, false, false, true, true);
    body.EnableDrawing();
}

// ---- eyes and the collider ----------------------------------------------------

void MakeUpManager::CloseEyes() { StartCoroutine(closeEyesC()); }
void MakeUpManager::OpenEyes() { StartCoroutine(openEyesC()); }

// Raises blend shape 1 by 5 a frame: 5, 10, 15 and so on up to about 100, some twenty frames. The
// body is looked up again after each wait because it may be gone by then.
Routine MakeUpManager::closeEyesC() {
    float a = 0;
    for (;;) {
        a += 0.05f;
        co_await WaitForEndOfFrame{};
        if (SkinnedMeshRenderer* body = smr.get()) body->SetBlendShapeWeight(1, a * 100);
        if (!(a < 1)) break;
    }
    // The collider is baked once, at the end, so until the lids are down painting rays still meet
    // the earlier shape.
    UpdateMesh();
}

// The reverse of closeEyesC: the weight goes 95, 90, 85 and so on down to about 0, and then the
// collider is baked for the open eyes.
Routine MakeUpManager::openEyesC() {
    Debug::Log("OPEN EYES!");
    float a = 1;
    for (;;) {
        a -= 0.05f;
        co_await WaitForEndOfFrame{};
        if (SkinnedMeshRenderer* body = smr.get()) body->SetBlendShapeWeight(1, a * 100);
        if (!(a > 0)) break;
    }
    UpdateMesh();
}

// Bakes the skinned body in its current pose into the collider, so that rays hit the lids where
// they are drawn. It must be called after any change of blend shape that painting depends on.
void MakeUpManager::UpdateMesh() {
    if (!smr || !collider) return;
    if (!bakedMesh) bakedMesh = std::make_shared<Mesh>();
    // The same Mesh object is filled again each time. The collider lets go of it before its
    // vertices change and takes it back at the end, so it is given the new shape and not left with
    // the old one.
    collider->sharedMesh = nullptr;
    smr->BakeMesh(*bakedMesh);
    // Painting rays answer the face only: the lash strip's coordinates are the lashes' own.
    if (bakedMesh->subMeshCount() > 1) bakedMesh->SetSubMeshCount(1);
    collider->sharedMesh = bakedMesh;
}

// ---- leaving --------------------------------------------------------------------

void MakeUpManager::NextClicked() {
    auto* bodyRenderer = Body().gameObject()->GetComponent<SkinnedMeshRenderer>();
    GlobalVariables::SetMakeUpSkinTex(MainTextureOf(bodyRenderer));
    GlobalVariables::SetEyebrowTex(MainTextureOf(Brows().gameObject()->GetComponent<SkinnedMeshRenderer>()));
    GlobalVariables::SetEyesTexture(eyesObject ? MainTextureOf(eyesObject->GetComponent<SkinnedMeshRenderer>()) : nullptr);
    GlobalVariables::SetEyeLashMaterial(bodyRenderer ? bodyRenderer->MaterialAt(1) : nullptr);
}
