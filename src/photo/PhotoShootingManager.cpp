/*
 * Runs a photo session from four camera shots to one decorated picture. Start dresses the chick
 * and measures the capture rectangle; a press then sets a flag that LateUpdate turns into one
 * end-of-frame Capture. After the fourth shot the player picks a frame, and `chosenPhoto` keeps
 * its unfiltered picture while filters swap the texture on display. The next button first opens
 * the stickers, then saves: the camera is rendered once more and the result goes to the shared
 * state and the gallery. Timers and button listeners hold a Ref and test it, because they can run
 * after the manager is gone.
 */
#include "photo/PhotoShootingManager.h"

#include <cstring>

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "common/Timer.h"
#include "dressup/ChickDressing.h"
#include "gallery/GalleryCapture.h"
#include "photo/CameraCapture.h"
#include "photo/CaptureRect.h"
#include "photo/ColorFilter.h"
#include "photo/GrayScaleFilter.h"
#include "photo/SepiaFilter.h"
#include "photo/Sticker.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneError.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/StickerData.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/UnlockFlow.h"
#include "shell/menus/VideoReward.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

constexpr const char* kChickMeshes = "AnimationHolder/chick_dressUp/grp_CHICK_CTRL/grp_chickMesh/";
constexpr const char* kNextButton = "AnimationHolder/BottomUI/NextButton";
constexpr const char* kChangeCamera = "AnimationHolder/BottomUI/ChangeCamera";
constexpr const char* kRestartButton = "AnimationHolder/RestartButton";
constexpr const char* kFilter3Key = "Filter3";
constexpr const char* kFilter4Key = "Filter4";
constexpr int kFilter3Price = 200;

GameObject* Need(const Ref<GameObject>& ref, const char* what) {
    if (!ref) throw SceneError(std::string("There is no '") + what + "' game object on the scene!");
    return ref.get();
}

// The scene's child order is a contract here: child 0 of a frame or filter entry holds its image,
// child 1 of a filter entry its lock mark. A missing child stops with an error that names the
// parent and the index.
GameObject* ChildOf(GameObject* parent, int index) {
    Transform* t = parent->transform()->GetChild(index);
    if (!t) throw SceneError("There is no child " + std::to_string(index) + " of '" + parent->name + "'!");
    return t->gameObject();
}

template <class T>
T* Need(const Ref<T>& ref, const char* what) {
    if (!ref) throw SceneError(std::string("There is no '") + what + "' on the scene!");
    return ref.get();
}

void PlayActionCompleted2() {
    // Sound is optional: without a SoundManager the action goes on silently.
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ActionCompleted2Sound();
}

}  // namespace

void PhotoShootingManager::Reflect(Fields& f) {
    f.Field("mode", mode);
    f.Field("camera", camera);
    f.Field("canvas", canvas);
    f.Field("picturesHolder", picturesHolder);
    f.Field("filtersHolder", filtersHolder);
    f.Field("stickersHolder", stickersHolder);
    f.Field("turnOffWhenScreenShot", turnOffWhenScreenShot);
    f.Field("turnOnWhenScreenShot", turnOnWhenScreenShot);
    f.Field("rect", rect);
    f.Field("stickerTemplate", stickerTemplate);
    f.Field("stickerEntryTemplate", stickerEntryTemplate);
    f.Field("stickerData", stickerData);
    f.Field("width", width);
    f.Field("height", height);
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("hairHolder", hairHolder);
    f.Field("accessoriesHolder", accessoriesHolder);
}

int PhotoShootingManager::ScreenWidth() { return RenderBackend::kScreenWidth; }
int PhotoShootingManager::ScreenHeight() { return RenderBackend::kScreenHeight; }

// ---- set-up -------------------------------------------------------------------

void PhotoShootingManager::Start() {
    if (!stickerData) throw SceneError("There is no sticker catalogue on the scene!");
    // The catalogue's state has to be in place before OpenStickersMenu reads the `locked` flags.
    stickerData->LoadUnlocked();
    GameObject* holder = GameObject::Find("ChickHolder");
    if (!holder) throw SceneError("There is no 'ChickHolder' game object on the scene!");
    const std::string meshes = kChickMeshes;
    // The body parts are looked up before LoadDressUpChoices, which hands them to ApplyMakeUp.
    chickBody = SceneObjects::Under(holder, meshes + "chick_body01");
    chickEyebrows = SceneObjects::Under(holder, meshes + "chick_eyebrows");
    chickEyes = SceneObjects::Under(holder, meshes + "chickEYEs01");
    ShowBackground();
    SetUpCaptureRect();
    CreateFilters();
    LoadDressUpChoices();
    LoadHair();
    // `chickHolder` is the 'chick_dressUp' object, not the 'ChickHolder' one found above;
    // AllPicturesTaken hides it later. If it or its animator is missing, only the trigger is
    // skipped.
    chickHolder = SceneObjects::FindAnywhere("chick_dressUp");
    if (Animator* animator = chickHolder ? chickHolder->GetComponent<Animator>() : nullptr)
        animator->SetTrigger("shootingStart");
}

// The picture behind the chick is a world sprite: the canvas always draws
// over the world, so a canvas image would hide the chick. It is scaled to
// fill the camera's view whatever size the location picture was loaded at.
void PhotoShootingManager::ShowBackground() {
    const auto& location = GlobalVariables::shootingLocation;
    if (!location) return;
    GameObject* bg = GameObject::Find("BG");
    if (!bg) throw SceneError("There is no 'BG' game object on the scene!");
    auto* sprite = SceneObjects::ComponentOf<SpriteRenderer>(bg);
    sprite->sprite = location;
    const Vector2 world = location->worldSize();
    // orthographicSize is half the view's height, hence the factor 2; with no camera, 5 stands in.
    // For a size of 5 and a picture 4 units high, k = 10 / 4 = 2.5. Height alone sets the scale,
    // so the picture keeps its proportions.
    const float viewHeight = 2.0f * (camera ? camera->orthographicSize : 5.0f);
    if (world.y > 0) {
        const float k = viewHeight / world.y;
        bg->transform()->localScale = {k, k, 1};
    }
}

void PhotoShootingManager::SetUpCaptureRect() {
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    // Corner 1 is the top left one. The rectangle is measured once, in Start, so camera, canvas
    // and frame must keep their places until the fourth picture for the cut to stay right.
    const Vector3 topLeft = Need(camera, "camera")->WorldToScreenPoint(corners[1]);
    rect2 = CaptureRect::ForFrame({topLeft.x, topLeft.y}, rect->sizeDelta, Need(canvas, "canvas")->scaleFactor,
                                  ScreenHeight());
}

void PhotoShootingManager::CreateFilters() {
    // A slot's position is its filter number less one and must match the child order under
    // filtersHolder. The offsets are fractions of full scale: 0.12 * 255 = 30.6, so a blue byte of
    // 100 becomes 130.6, stored as 131.
    filters[0] = std::make_shared<ColorFilter>(0.0f, 0.0f, 0.12f);
    filters[1] = std::make_shared<GrayScaleFilter>();
    filters[2] = std::make_shared<SepiaFilter>();
    // A grey of 100 becomes (118, 82, 80), since the shifts are +17.85, -17.85 and -20.4 before
    // rounding.
    filters[3] = std::make_shared<ColorFilter>(0.07f, -0.07f, -0.08f);
}

void PhotoShootingManager::LoadDressUpChoices() {
    ChickDressing::DressFull({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                             GlobalVariables::currentOutfit.get());
    ChickDressing::ApplyMakeUp(chickBody.get(), chickEyebrows.get(), chickEyes.get());
}

void PhotoShootingManager::LoadHair() {
    // The accessories go into every picture, the head pieces on the hair.
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(),
                                    GlobalVariables::chosenHair);
    // Accessories are placed before this test, so a chick with no chosen hair still gets them.
    if (!GlobalVariables::chosenHair) return;
    ChickDressing::PlaceHair(Need(hairHolder, "hairHolder"), GlobalVariables::chosenHair);
}

// ---- the four pictures ------------------------------------------------------

void PhotoShootingManager::TakePhoto() { takeScreenshot = true; }

// A press is served after the frame's updates, so at most one picture a frame.
void PhotoShootingManager::LateUpdate() {
    // The press flag stays up until Capture has run, so `captureQueued_` is what keeps a later
    // LateUpdate from starting a second routine for one press. Once four pictures exist, presses
    // still set the flag but start nothing.
    if (!takeScreenshot || picturesTaken > 3 || captureQueued_) return;
    captureQueued_ = true;
    StartCoroutine(CaptureAtEndOfFrameC());
}

Routine PhotoShootingManager::CaptureAtEndOfFrameC() {
    co_await WaitForEndOfFrame{};
    // There is no wait between this and Capture, which lowers the press flag, so LateUpdate cannot
    // run between the two.
    captureQueued_ = false;
    Capture();
}

// Both lists get a fixed state, not their earlier one: after a shot the first list is shown and
// the second hidden. Empty entries are skipped.
void PhotoShootingManager::SetShotObjectsShown(bool shooting) {
    for (auto& o : turnOffWhenScreenShot)
        if (o) o->SetActive(!shooting);
    for (auto& o : turnOnWhenScreenShot)
        if (o) o->SetActive(shooting);
}

void PhotoShootingManager::Capture() {
    Camera& cam = *Need(camera, "camera");
    SetShotObjectsShown(true);
    // Counted first, so the first shot is called Photo1 and goes to frame 0.
    ++picturesTaken;
    std::shared_ptr<Texture2D> picture;
    // WholeScreen renders at the component's own `width` x `height`. The other mode must render at
    // screen size, because rect2 is in screen pixels and would cut the wrong area from a render of
    // another size.
    if (mode == ScreenShootMode::WholeScreen)
        picture = CameraCapture::Take(cam, width, height, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    else
        picture = CameraCapture::Take(cam, ScreenWidth(), ScreenHeight(), rect2);
    SetShotObjectsShown(false);
    picture->name = "Photo" + std::to_string(picturesTaken);
    FrameImage(picturesTaken - 1)->SetTexture(picture);
    takeScreenshot = false;
    // LateUpdate lets no fifth shot through, so the choice opens once.
    if (picturesTaken == 4) AllPicturesTaken();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_CameraSound();
}

void PhotoShootingManager::AllPicturesTaken() {
    GameObject* animationHolder = SceneObjects::UnderCanvas("AnimationHolder");
    SceneObjects::ComponentOf<Animator>(animationHolder)->Play("ShowPicturesSelection");
    GameObject* holder = Need(picturesHolder, "picturesHolder");
    // The buttons are enabled once all four frames hold a picture, since SelectPhoto takes the
    // texture it finds there.
    for (int i = 0; i < holder->transform()->childCount(); ++i)
        SceneObjects::ComponentOf<Button>(ChildOf(holder, i))->SetEnabled(true);
    // The chick is hidden one second after the selection animation starts. By then the manager or
    // the chick may be gone, so both are tested.
    Timer::Schedule(this, 1.0f, [self = Ref<PhotoShootingManager>(this)] {
        PhotoShootingManager* m = self.get();
        if (GameObject* chick = m ? m->chickHolder.get() : nullptr) chick->SetActive(false);
    });
    Debug::Log("Pustio sam showpicturesselection animaciju");
}

// Photo numbers run from 1 to 4, as in the animation names, while frames count from 0: photo 2 is
// frame 1, and frames 0, 2 and 3 then play PictureFlyAway1, 3 and 4. Other numbers are ignored.
void PhotoShootingManager::SelectPhoto(int photoIndex) {
    if (photoIndex < 1 || photoIndex > 4) return;
    chosenPhotoIndex = photoIndex - 1;
    // The shared animator stops before the frames' own animators start, so that the two do not
    // play over each other.
    SceneObjects::ComponentOf<Animator>(SceneObjects::UnderCanvas("AnimationHolder"))->SetEnabled(false);
    GameObject* chosen = Frame(chosenPhotoIndex);
    auto* animator = SceneObjects::ComponentOf<Animator>(chosen);
    animator->SetEnabled(true);
    animator->Play("PictureChoose" + std::to_string(photoIndex));
    // Taken before a filter can replace the frame's texture, so this stays the unfiltered picture.
    // The cast gives null for another texture type; PreparePreviewsC then does nothing and
    // LoadFilterChoices throws.
    chosenPhoto = std::dynamic_pointer_cast<Texture2D>(FrameImage(chosenPhotoIndex)->texture);
    SceneObjects::ComponentOf<Button>(chosen)->SetEnabled(false);
    for (int a = 1; a <= 4; ++a) {
        if (a == photoIndex) continue;
        auto* other = SceneObjects::ComponentOf<Animator>(Frame(a - 1));
        other->SetEnabled(true);
        other->Play("PictureFlyAway" + std::to_string(a));
    }
    // Editing opens after 0.8 s and the previews start after 0.55 s, which leaves about a quarter
    // of a second to prepare them; LoadFilterChoices makes the missing ones on the spot.
    Timer::Schedule(this, 0.8f, [self = Ref<PhotoShootingManager>(this)] {
        if (PhotoShootingManager* m = self.get()) m->EditingStarts();
    });
    SceneObjects::UnderCanvas(kRestartButton)->SetActive(false);
    StartCoroutine(PreparePreviewsC(chosenPhoto));
}

// Waits until the chosen picture has grown to its place (the renderer makes
// its copies at the new sizes in those frames) before filtering, then one
// filter a frame, so that the filter row appears without a long frame.
Routine PhotoShootingManager::PreparePreviewsC(std::shared_ptr<Texture2D> photo) {
    if (!photo) co_return;
    co_await WaitForSeconds{0.55f};
    // Marks whose previews the array holds. It can change while this routine sleeps, when another
    // picture is chosen or LoadFilterChoices clears it, so the loop tests it again after each
    // frame.
    previewsOf_ = photo;
    previews_ = {};
    for (size_t i = 0; i < filters.size(); ++i) {
        if (previewsOf_ != photo) co_return;  // another picture was chosen meanwhile
        if (!previews_[i] && filters[i]) previews_[i] = MakePreview(filters[i], photo);
        co_await NextFrame{};
    }
}

// The preview prepared for the chosen picture, or a new one when it is not ready yet.
std::shared_ptr<Texture2D> PhotoShootingManager::Preview(size_t index) {
    std::shared_ptr<Texture2D> ready;
    // Moves the preview out, so the array no longer holds it. Clearing the slot afterwards also
    // drops a preview that belongs to another picture.
    if (previewsOf_ == chosenPhoto) ready = std::move(previews_[index]);
    previews_[index] = nullptr;
    return ready ? ready : MakePreview(filters[index], chosenPhoto);
}

// A preview can be made again from the picture (kept while its previews are)
// and the filter, so once drawn it is held by the renderer alone: four
// full-size pictures less at the photo shoot's busiest moment.
std::shared_ptr<Texture2D> PhotoShootingManager::MakePreview(const std::shared_ptr<Filter>& filter,
                                                             const std::shared_ptr<Texture2D>& photo) {
    auto preview = ApplyFilter(*filter, *photo);
    // The recipe owns the filter and the photo through shared pointers, so it works even after the
    // manager has dropped them. The version is read after the filter has written, so it belongs to
    // the finished pixels.
    preview->remake = [filter, photo] { return ApplyFilter(*filter, *photo); };
    preview->remakeVersion = preview->version();
    return preview;
}

void PhotoShootingManager::EditingStarts() {
    LoadFilterChoices();
    GameObject* next = NextButton();
    next->SetActive(true);
    Ref<PhotoShootingManager> self(this);
    // This is the next button's first job; OpenStickersMenu replaces the listener with the one
    // that saves.
    SceneObjects::ComponentOf<Button>(next)->onClick.AddListener([self] {
        PhotoShootingManager* m = self.get();
        if (!m) return;
        SceneObjects::UnderCanvas(kChangeCamera)->SetActive(false);
        m->OpenStickersMenu();
    });
}

void PhotoShootingManager::SelfieCamera() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_CameraChangeSound();
    // This AnimationHolder sits under ChickHolder; the one SelectPhoto switches off is under the
    // canvas. Its absence is an error, while a missing SoundManager is not.
    GameObject* holder = GameObject::Find("ChickHolder/AnimationHolder");
    if (!holder) throw SceneError("There is no 'ChickHolder/AnimationHolder' game object on the scene!");
    SceneObjects::ComponentOf<Animator>(holder)->SetTrigger("change");
    ClientIdeSystem::Control(ClientIde::Native, "108");
}

// ---- filters ------------------------------------------------------------------

std::shared_ptr<Texture2D> PhotoShootingManager::ApplyFilter(const Filter& filter, const Texture2D& inTex) {
    // Filters work in place, so they get a copy and the source stays as it was; each preview, and
    // each remake of one, starts from the same pixels.
    auto copy = std::make_shared<Texture2D>(inTex.width(), inTex.height(), TextureFormat::RGBA32, true);
    Color32* out = copy->Raw32();
    // The width is widened before the multiplication, so the product is not limited to the range
    // of int.
    const size_t count = static_cast<size_t>(inTex.width()) * inTex.height();
    // Pictures from the camera are RGB24 and take the second branch, which widens three bytes to
    // four with an opaque alpha: (10, 20, 30) becomes (10, 20, 30, 255). Other formats go through
    // GetPixels.
    if (inTex.format() == TextureFormat::RGBA32) {
        std::memcpy(out, inTex.Raw32(), count * sizeof(Color32));
    } else if (inTex.format() == TextureFormat::RGB24) {
        const uint8_t* in = inTex.bytes();
        for (size_t i = 0; i < count; ++i, in += 3) out[i] = Color32{in[0], in[1], in[2], 255};
    } else {
        copy->SetPixels(inTex.GetPixels());
    }
    copy->Apply();
    return filter.Execute(copy);
}

void PhotoShootingManager::LoadFilterChoices() {
    GameObject* holder = Need(filtersHolder, "filtersHolder");
    if (!chosenPhoto) throw SceneError("There is no chosen picture to filter!");
    // The smaller of the two counts ends the loop, so children beyond the last filter are left
    // alone.
    for (int i = 0; i < holder->transform()->childCount() && i < static_cast<int>(filters.size()); ++i) {
        auto preview = Preview(static_cast<size_t>(i));
        preview->name = chosenPhoto->name + " filter " + std::to_string(i + 1);
        // The entry's image now holds the preview. ShowFilter reads it from there, because Preview
        // has emptied its slot in `previews_`.
        SceneObjects::ComponentOf<RawImage>(ChildOf(ChildOf(holder, i), 0))->SetTexture(std::move(preview));
    }
    previewsOf_ = nullptr;  // whatever was not ready is made now; the preparing routine stops
    // Entries count from 0, so filter 3 is child 2. Only the key's presence matters, as in
    // SelectFilter, not the text stored under it.
    if (PlayerPrefs::HasKey(kFilter3Key)) ChildOf(FilterPreview(2), 1)->SetActive(false);
    if (PlayerPrefs::HasKey(kFilter4Key)) ChildOf(FilterPreview(3), 1)->SetActive(false);
    // Shown last, with pictures and lock marks already set.
    holder->SetActive(true);
}

// A preview holds the unfiltered picture through one filter, so filters
// never stack; the same preview again switches the filter off.
void PhotoShootingManager::ShowFilter(int filterNumber) {
    RawImage* picture = FrameImage(chosenPhotoIndex);
    auto preview = SceneObjects::ComponentOf<RawImage>(ChildOf(FilterPreview(filterNumber - 1), 0))->texture;
    // Compares pointers, not pixels. Starting unfiltered, tapping 1, 2 and 2 shows preview 1,
    // preview 2 and then the plain `chosenPhoto`.
    if (picture->texture != preview)
        picture->SetTexture(preview);
    else
        picture->SetTexture(chosenPhoto);
    PlayActionCompleted2();
}

// Filters 1 and 2 are free, 3 is unlocked with coins and 4 with a video. The key stored by an
// unlock makes later taps go straight to ShowFilter. Other numbers do nothing.
void PhotoShootingManager::SelectFilter(int filterIndex) {
    switch (filterIndex) {
        case 1:
        case 2: ShowFilter(filterIndex); return;
        case 3:
            if (PlayerPrefs::HasKey(kFilter3Key)) ShowFilter(3);
            else UnlockFilter3();
            return;
        case 4:
            if (PlayerPrefs::HasKey(kFilter4Key)) ShowFilter(4);
            else UnlockFilter4();
            return;
        default: return;
    }
}

void PhotoShootingManager::UnlockFilter3() {
    Ref<PhotoShootingManager> self(this);
    Menu().ShowPopUpDialog("使用特权?", "花费" + std::to_string(kFilter3Price) + "个金币使用此功能?",
                           [self] {
                               PhotoShootingManager* m = self.get();
                               if (!m) return;
                               // The unlock shows the filter at once, hides its lock mark and
                               // stores the key that SelectFilter looks for, so later taps ask for
                               // no payment.
                               const bool bought = UnlockFlow::PayFor(kFilter3Price, [m] {
                                   m->ShowFilter(3);
                                   ChildOf(m->FilterPreview(2), 1)->SetActive(false);
                                   PlayerPrefs::SetString(kFilter3Key, "AAA");
                                   PlayerPrefs::Save();
                               });
                               // Without a purchase the video offer follows 0.45 s later, not from
                               // inside this dialog callback. The manager is tested again because
                               // it may be gone by then.
                               if (!bought)
                                   Timer::Schedule(m, 0.45f, [self] {
                                       if (PhotoShootingManager* p = self.get()) p->Menu().WatchVideoForCoins();
                                   });
                           },
                           [] {});
}

void PhotoShootingManager::UnlockFilter4() {
    Ref<PhotoShootingManager> self(this);
    Menu().ShowPopUpDialog("使用特权?", "观看视频以使用此功能",
                           [self] {
                               VideoReward::Watch([self](bool watched) {
                                   // A video that was not watched leaves the filter locked and
                                   // stores nothing.
                                   if (!watched) return;
                                   // The video may end after the shoot was left: the
                                   // unlock is the player's all the same, only
                                   // showing it needs the scene.
                                   if (PhotoShootingManager* m = self.get()) {
                                       m->ShowFilter(4);
                                       ChildOf(m->FilterPreview(3), 1)->SetActive(false);
                                   }
                                   PlayerPrefs::SetString(kFilter4Key, "AAAAAAAAA");
                                   Debug::Log("SETOVO SAM FILTER4 string");
                                   PlayerPrefs::Save();
                               });
                           },
                           [] {});
}

// ---- stickers -------------------------------------------------------------------

void PhotoShootingManager::OpenStickersMenu() {
    GameObject* content = ChildOf(Need(stickersHolder, "stickersHolder"), 0);
    // Old entries go before new ones are added. Counting down keeps the indexes still to visit
    // right, even if a destroyed child leaves the list at once.
    for (int i = content->transform()->childCount() - 1; i >= 0; --i) Object::Destroy(ChildOf(content, i));
    GameObject* entryTemplate = Need(stickerEntryTemplate, "stickerEntryTemplate");
    Ref<PhotoShootingManager> self(this);
    for (size_t i = 0; i < stickerData->stickers.size(); ++i) {
        const StickerItem& s = stickerData->stickers[i];
        GameObject* entry = Instantiate(entryTemplate, content->transform(), false);
        auto* icon = SceneObjects::ComponentOf<Image>(ChildOf(entry, 0));
        icon->SetSprite(s.sticker);
        icon->preserveAspect = true;
        // The marks are only switched on here, so the template must carry them hidden. A lock type
        // other than Coins gets the video mark, which shows no price.
        if (s.locked) {
            if (s.lockType == LockType::Coins) {
                SceneObjects::Under(entry, "LockedCoins")->SetActive(true);
                SceneObjects::ComponentOf<Text>(SceneObjects::Under(entry, "LockedCoins/Text"))
                    ->SetText(std::to_string(s.price));
            } else {
                SceneObjects::Under(entry, "LockedVideo")->SetActive(true);
            }
        }
        // The listener keeps the index and a Ref to the entry instead of `s`, so a tap reads the
        // catalogue as it is at that moment.
        const int index = static_cast<int>(i);
        Ref<GameObject> entryRef(entry);
        SceneObjects::ComponentOf<Button>(entry)->onClick.AddListener([self, index, entryRef] {
            if (PhotoShootingManager* m = self.get()) m->StickerEntryTapped(index, entryRef);
        });
    }
    Need(stickersHolder, "stickersHolder")->SetActive(true);
    Need(filtersHolder, "filtersHolder")->SetActive(false);
    GameObject* next = NextButton();
    next->SetActive(true);
    auto& onClick = SceneObjects::ComponentOf<Button>(next)->onClick;
    // Without this, the next press would rebuild the sticker menu as well as save.
    onClick.RemoveAllListeners();
    onClick.AddListener([self] {
        if (PhotoShootingManager* m = self.get()) m->SaveEditedPhotoClicked();
    });
}

void PhotoShootingManager::StickerEntryTapped(int index, Ref<GameObject> entry) {
    // The offer's callbacks may run after the manager has gone; they own the catalogue through
    // this pointer and so need nothing from the manager.
    std::shared_ptr<StickerData> catalogue = stickerData;
    StickerItem& s = catalogue->stickers.at(static_cast<size_t>(index));
    Debug::Log("KLIKO NA STICKER " + (s.sticker ? s.sticker->name : std::string("(none)")));
    // Reads the flag at the time of the tap: an unlock clears it without placing the sticker, and
    // the next tap on the same entry then places it.
    if (!s.locked) {
        PlaceSticker(index);
        return;
    }
    UnlockFlow::Offer offer;
    offer.lockType = s.lockType;
    offer.price = s.price;
    offer.coinOfferText = "解锁物品花费" + std::to_string(s.price) + " 金币?";
    // Both callbacks reach the same state by different orders: flag cleared, catalogue saved, lock
    // marks hidden.
    offer.unlockedByVideo = [catalogue, index, entry] {
        catalogue->stickers[static_cast<size_t>(index)].locked = false;
        catalogue->SaveUnlocked();
        Debug::Log("OTKLJUCAO SAM " + std::to_string(index));
        UnlockFlow::HideLockMarks(entry);
    };
    offer.unlockedByCoins = [catalogue, index, entry] {
        UnlockFlow::HideLockMarks(entry);
        catalogue->stickers[static_cast<size_t>(index)].locked = false;
        catalogue->SaveUnlocked();
        Debug::Log(std::to_string(index));
    };
    UnlockFlow::OfferUnlock(Menu(), std::move(offer));
}

void PhotoShootingManager::PlaceSticker(int index) {
    PlayActionCompleted2();
    GameObject* frame = Frame(chosenPhotoIndex);
    GameObject* holder = SceneObjects::Under(frame, "StickersHolder");
    GameObject* placed = Instantiate(Need(stickerTemplate, "stickerTemplate"), holder->transform(), false);
    auto* sticker = SceneObjects::ComponentOf<Sticker>(placed);
    // Goes two levels up from the sticker, past StickersHolder to the frame. The drag limits come
    // from that frame, which ties the sticker to the picture it was placed on.
    GameObject* pictureFrame = placed->transform()->parent()->parent()->gameObject();
    sticker->dragLimitTR = SceneObjects::Under(pictureFrame, "TR");
    sticker->dragLimitBL = SceneObjects::Under(pictureFrame, "BL");
    SceneObjects::ComponentOf<Image>(placed)->SetSprite(stickerData->stickers.at(static_cast<size_t>(index)).sticker);
}

// ---- final capture ------------------------------------------------------------

void PhotoShootingManager::SaveEditedPhotoClicked() {
    if (alreadyTaken) return;
    Debug::Log("CUVAM EDITOVANU SLIKU!");
    // The capture is started before the scene change is requested, because it has to get through
    // three ends of frame while the transition runs. The flag set below then blocks a second save.
    StartCoroutine(saveEditedPhoto());
    Menu().LoadSceneWithComingTransition("Contest");
    alreadyTaken = true;
}

Routine PhotoShootingManager::saveEditedPhoto() {
    const int screenW = ScreenWidth(), screenH = ScreenHeight();
    auto target = std::make_shared<RenderTexture>(screenW, screenH, 24);
    GameObject* frame = Frame(chosenPhotoIndex);
    GameObject* placed = SceneObjects::Under(frame, "StickersHolder");
    // The first three children of each sticker are hidden before the first wait, so they do not
    // appear in the saved picture. A sticker with fewer than three makes ChildOf throw.
    for (int i = 0; i < placed->transform()->childCount(); ++i) {
        GameObject* sticker = ChildOf(placed, i);
        for (int k = 0; k < 3; ++k) ChildOf(sticker, k)->SetActive(false);
    }
    // From here on `rect` means the chosen frame's picture, not the shooting frame that
    // SetUpCaptureRect measured; rect2 is likewise overwritten below.
    rect = dynamic_cast<RectTransform*>(ChildOf(frame, 0)->transform());
    if (!rect) throw SceneError("There is no picture image in '" + frame->name + "'!");
    co_await WaitForEndOfFrame{};
    const auto corners = Need(rect, "rect")->GetWorldCorners();
    co_await WaitForEndOfFrame{};
    Camera& cam = *Need(camera, "camera");
    const Vector3 topLeft = cam.WorldToScreenPoint(corners[1]);
    rect2 = CaptureRect::ForEditedPhoto({topLeft.x, topLeft.y}, rect->sizeDelta, Need(canvas, "canvas")->scaleFactor,
                                        rect->localScale, screenH);
    // Cut before NewPicture takes its size from it, so the picture and the area read later agree.
    // On a target 1000 wide, a rectangle from 900 to 1200 keeps 100 columns.
    rect2 = CaptureRect::ClipToTarget(rect2, screenW, screenH);
    // The target is set before Render and stays both the camera's and the active one over the next
    // wait, because ReadAndRelease reads from the active target. Nothing else may change it in
    // between.
    cam.targetTexture = target;
    RenderTexture::active = target;
    cam.Render();
    auto picture = CameraCapture::NewPicture(rect2);
    picture->name = "EditedPhoto";
    // Handed over while its pixels are still unread; the read after the next wait fills this same
    // object.
    GlobalVariables::SetGirlTex(picture);
    co_await WaitForEndOfFrame{};
    // The gallery gets the picture only after this call, once the pixels are in it. The target is
    // freed here, so nothing can be read from it later.
    CameraCapture::ReadAndRelease(cam, *target, *picture, rect2);
    // The finished look is also kept in the player's gallery.
    GalleryCapture::Keep(*picture);
}

// ---- scene objects ------------------------------------------------------------

MenuManager& PhotoShootingManager::Menu() const {
    // Uses the canvas field's own object when it is set, else the canvas that SceneObjects
    // supplies.
    GameObject* go = canvas ? canvas->gameObject() : SceneObjects::Canvas();
    return *SceneObjects::ComponentOf<MenuManager>(go);
}

// Counts from 0, so callers that hold a photo number from 1 to 4 take one off first.
GameObject* PhotoShootingManager::Frame(int index) const { return ChildOf(Need(picturesHolder, "picturesHolder"), index); }

// This image is where a shot's texture lives: Capture stores it, SelectPhoto reads it and
// ShowFilter swaps it.
RawImage* PhotoShootingManager::FrameImage(int index) const {
    return SceneObjects::ComponentOf<RawImage>(ChildOf(Frame(index), 0));
}

GameObject* PhotoShootingManager::FilterPreview(int index) const {
    return ChildOf(Need(filtersHolder, "filtersHolder"), index);
}

GameObject* PhotoShootingManager::NextButton() const { return SceneObjects::UnderCanvas(kNextButton); }
