#pragma once
// The make-up salon ("MakeUpSalon"): nine make-up categories, each with a
// choice list rebuilt when its button is pressed, the unlock offers of
// locked choices, and the painting of the chosen make-up into the chick's
// textures while its tool is dragged over the face.
//
// The painting components are the engine's TexturePainter on the body and
// on the eyebrows. The chick prefab carries none, so the salon adds them
// (to the objects of `smr` and `eyebrowsObject`) when the scene data does
// not name them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/data/LazyAsset.h"

namespace platform {
class GameObject;
class Material;
class Mesh;
class MeshCollider;
class Button;
class SkinnedMeshRenderer;
class Texture2D;
class TexturePainter;
}  // namespace platform
class MakeUpHistory;
class MakeUpPallete;
struct MakeUpChoice;

enum class MakeUpCategory {
    EyeShadows,
    Lipstick,
    Blushes,
    EyeLiners,
    Eyebrows,
    EyeLashes,
    LipGloss,
    EyeColor,
    FacePaint
};

class MakeUpManager : public platform::Component {
public:
    CS_COMPONENT(MakeUpManager)
    MakeUpManager() = default;
    // A copy has its own bake target and remembers no routine.
    MakeUpManager(const MakeUpManager& other);

    using Tex = std::shared_ptr<platform::Texture2D>;
    using Pallete = std::shared_ptr<MakeUpPallete>;
    using Obj = platform::Ref<platform::GameObject>;
    // A region mask (1024 x 1024, 4 MB of pixels): read when a stamp, a
    // report or a painter first needs it, not when the salon is built, as
    // most visits use one or two of the six.
    using Mask = platform::LazyAsset<platform::Texture2D>;

    Obj canvas;
    Obj dressesHolder, shirtsHolder;
    Tex skinTex;
    Mask lipsMask;
    Tex lipsPattern;
    Pallete lipstickPallete;
    Obj lipstickChoiceTemplate, lipGlossChoiceTemplate;
    Tex lipGlossTex;
    Mask eyeShadowsMask;
    Pallete eyeShadowsPallete;
    Obj eyeShadowChoiceTemplate;
    Mask eyeShadowPatternMask;
    Tex eyeShadowPattern;
    Mask blushesMask;
    Pallete blushesPallete;
    Obj blushChoiceTemplate;
    Mask eyeLinersMask;
    Pallete eyeLinersPallete;
    Obj eyeLinerChoiceTemplate;
    Pallete eyeLashesPallete;
    Obj eyeLashChoiceTemplate;
    Pallete facePaintPallete;
    Obj facePaintChoiceTemplate;
    Mask facePaintMask;
    platform::Ref<platform::TexturePainter> chickBody, eyebrows;
    Pallete eyeBrowsPallete;
    Obj eyebrowChoiceTemplate;
    Pallete eyeColorPallete;
    Obj eyeColorChoice, eyesObject, makeUpRemover;
    platform::Ref<platform::SkinnedMeshRenderer> smr;
    platform::Ref<platform::MeshCollider> collider;
    std::shared_ptr<platform::Mesh> bakedMesh;
    Obj categoryScroll, selectionScroll, scrollHolder;
    bool blipstick = false, bfpaint = false, blash = false, bliner = false, beyeshadow = false, beyebrow = false,
         bgloss = false;
    platform::Coroutine coro;
    // Where the eyebrow painter goes when the scene names none.
    Obj eyebrowsObject;
    // The undo button (scene data; the salon works without one). Its child
    // "Greyed" shows while there is nothing to undo.
    platform::Ref<platform::Button> undoButton;

    // Read-only report for the driver and tests (`get MakeUpManager
    // MakeUpManager`): texels of each region that differ from the clean skin,
    // texels of the eyebrow picture painted since the salon opened, and the
    // names of the lash and eye pictures worn.
    struct MadeUp {
        int lips = 0, eyeShadows = 0, blushes = 0, eyeLiners = 0, facePaint = 0, eyebrows = 0;
        float eyesClosed = 0;  // weight of the eye-closing blend shape
        std::string lashes, eyes;
        void Reflect(platform::Fields& f);
    };
    MadeUp Report() const;
    // The same for the undo history: strokes undo can take back, and the
    // bytes the closed ones keep.
    struct UndoReport {
        int steps = 0;
        int bytes = 0;  // at most the history's byte bound plus one stroke
        void Reflect(platform::Fields& f);
    };

    void Reflect(platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    // Keeps the undo button's state up to date.
    void LateUpdate() override;

    // ---- categories and lists ----
    void OpenEyeShadowsCategory();
    void OpenLipsCategory();
    void OpenBlushesCategory();
    void OpenEyeLinersCategory();
    void OpenEyebrowsCategory();
    void OpenEyeLashesCategory();
    void OpenLipGlossCategory();
    void OpenEyeColorCategory();
    void OpenFacePaintCategory();
    void CleanScroll();
    void DeselectCategories();
    void DeselectChoices();
    // The coin offer's text of a category (each words it its own way).
    static std::string CoinOfferText(MakeUpCategory category, int price);

    // ---- applying make-up ----
    void SetEyeShadow(platform::Color c, Obj raySource);
    void SetLipstick(platform::Color c, Obj raySource);
    void SetEyeLiner(platform::Color c, Obj raySource);
    void SetLipGloss(Obj raySource);
    void SetFacePaint(Tex maskTex, Obj raySource);
    void SetMakeUpRemover(Tex mask);
    void SetBlush(platform::Color c, Obj raySource);
    void SetEyeBrow(Tex tex, Obj raySource);
    void SetEyeLash(int index, Tex tex);
    void ChooseEyeColor(Tex tex);
    static Tex combineTex(const Tex& fitToTexture, const Tex& texToFit, const Tex& maskTex);
    void CloseEyes();
    void OpenEyes();
    void UpdateMesh();
    void SetPaintLips();
    void NextClicked();
    // Takes back the last stroke (the undo button).
    void Undo();
    void LoadDressUpChoices();

private:
    struct CategoryInfo;
    static const CategoryInfo& Info(MakeUpCategory category);
    void Open(MakeUpCategory category);
    void PrepareOpening(MakeUpCategory category);
    platform::Routine OpenCategoryC(MakeUpCategory category);
    void BuildList(MakeUpCategory category);
    platform::GameObject* AddChoice(const Obj& templ, bool keepWorld);
    void AddRemover(MakeUpCategory category);
    void AddLipGloss();
    void FillLook(MakeUpCategory category, platform::GameObject* choice, const MakeUpChoice& entry);
    void OnChoiceTapped(MakeUpCategory category, int index, Obj choice);
    void UseEntry(MakeUpCategory category, int index, platform::GameObject* choice);
    void OfferUnlock(MakeUpCategory category, int index, Obj choice);
    void OnRemoverTapped(MakeUpCategory category, Obj remover);
    // Makes the choice's tool "Icon" draggable (the gloss and the removers).
    void ReadyTool(platform::GameObject* choice);

    platform::Routine SetEyeShadowC(platform::Color c, Obj raySource);
    platform::Routine SetLipstickC(platform::Color c, Obj raySource);
    platform::Routine SetEyeLinerC(platform::Color c, Obj raySource);
    platform::Routine SetLipGlossC(Obj raySource);
    platform::Routine SetFacePaintC(Tex maskTex, Obj raySource);
    platform::Routine SetMakeUpRemoverC(Tex mask);
    platform::Routine closeEyesC();
    platform::Routine openEyesC();

    // The body painter's tool tip (lipstick keeps the old one when given none).
    void Ray(platform::TexturePainter& painter, const Obj& raySource, bool keepWhenNone = false);
    void RayFromRemover(const Obj& remover);
    void Count(bool& flag);
    void ShowHint(const char* hint);
    void PlayClick();
    Tex CurrentBodyTexture() const;
    platform::TexturePainter& Body() const;
    platform::TexturePainter& Brows() const;
    void SetBodyCollider(bool on);
    void SetPaintingToMask();
    platform::GameObject* SelectionChild(int index) const;
    // Puts `tex` on the material's main texture, as a change the undo history knows.
    void Wear(const std::shared_ptr<platform::Material>& material, Tex tex);
    std::shared_ptr<platform::Material> EyesMaterial() const;
    // After an undo in the eye-colour list: the mark goes to the colour worn.
    void MarkWornEyeColor();
    void RefreshUndoButton();
    // The masks are 1024 x 1024 pictures of 4 MB each, read by one tap's
    // stamp, one report or the painter painting inside one; the ones no
    // painter paints in are let go after the frame (they are made again from
    // their files, the same bytes, when read). True if any went.
    bool LetIdleMasksGo() const;

    platform::Coroutine lastOpening_;
    // The eyebrow picture the salon opened with (the painter paints a copy).
    Tex browsAtStart_;
    // Lives with the salon: leaving and coming back starts with no history.
    std::shared_ptr<MakeUpHistory> history_;
    std::optional<bool> undoShown_;  // what the undo button shows (none yet)
    // The category whose list is built (none while a list is being rebuilt).
    std::optional<MakeUpCategory> listCategory_;
};
