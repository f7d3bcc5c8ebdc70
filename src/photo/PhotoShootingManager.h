#pragma once
// The photo shoot: the dressed chick in front of the chosen location, four
// pictures taken with the shutter, the choice of one, its filters and
// stickers, and the final capture that takes it to the contest.
//
// Stages: shooting (0..3 pictures) -> selection (4 pictures, the frames are
// buttons) -> editing (a picture chosen; 0.8 s later the filter row and the
// next button) -> stickers (first press of next) -> capture and contest
// (second press of next). Nothing of it is stored.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "photo/ScreenShootMode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
class Texture2D;
class RawImage;
}  // namespace platform
class Filter;
class StickerData;
class MenuManager;

class PhotoShootingManager : public platform::Component {
public:
    CS_COMPONENT(PhotoShootingManager)

    // ---- scene data ----
    ScreenShootMode mode = ScreenShootMode::WholeScreen;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::GameObject> picturesHolder;
    platform::Ref<platform::GameObject> filtersHolder;
    platform::Ref<platform::GameObject> stickersHolder;
    std::vector<platform::Ref<platform::GameObject>> turnOffWhenScreenShot;
    std::vector<platform::Ref<platform::GameObject>> turnOnWhenScreenShot;
    platform::Ref<platform::RectTransform> rect;
    // The placed sticker and the sticker list's entry (Part of the menu).
    platform::Ref<platform::GameObject> stickerTemplate;
    platform::Ref<platform::GameObject> stickerEntryTemplate;
    std::shared_ptr<StickerData> stickerData;
    int width = 576;
    int height = 1024;
    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder,
        hairHolder, accessoriesHolder;

    // ---- state ----
    bool alreadyTaken = false;
    bool takeScreenshot = false;
    platform::Rect rect2{};
    int picturesTaken = 0;
    std::array<std::shared_ptr<Filter>, 4> filters;
    std::shared_ptr<platform::Texture2D> chosenPhoto;
    int chosenPhotoIndex = 0;
    platform::Ref<platform::GameObject> chickBody, chickEyebrows, chickEyes, chickHolder;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void LateUpdate() override;

    // ---- shooting and selection ----
    void TakePhoto();
    void SelectPhoto(int photoIndex);
    void SelfieCamera();
    void LoadHair();
    void LoadDressUpChoices();

    // ---- filters ----
    // A new RGBA32 copy of `inTex` passed through `filter`; `inTex` stays as it is.
    static std::shared_ptr<platform::Texture2D> ApplyFilter(const Filter& filter, const platform::Texture2D& inTex);
    // ApplyFilter for a filter preview, which can make its pixels again from
    // the two (see Texture2D::remake).
    static std::shared_ptr<platform::Texture2D> MakePreview(const std::shared_ptr<Filter>& filter,
                                                            const std::shared_ptr<platform::Texture2D>& photo);
    void LoadFilterChoices();
    void SelectFilter(int filterIndex);

    // ---- stickers ----
    void OpenStickersMenu();

    // ---- final capture ----
    // The second press of the next button.
    void SaveEditedPhotoClicked();

    // The screen the captures render (the logical screen).
    static int ScreenWidth();
    static int ScreenHeight();

private:
    void SetUpCaptureRect();
    void CreateFilters();
    void ShowBackground();
    platform::Routine CaptureAtEndOfFrameC();
    void Capture();
    void AllPicturesTaken();
    void SetShotObjectsShown(bool shooting);
    void EditingStarts();
    void ShowFilter(int filterNumber);
    void UnlockFilter3();
    void UnlockFilter4();
    void StickerEntryTapped(int index, platform::Ref<platform::GameObject> entry);
    void PlaceSticker(int index);
    platform::Routine saveEditedPhoto();

    MenuManager& Menu() const;
    platform::GameObject* Frame(int index) const;
    platform::RawImage* FrameImage(int index) const;
    platform::GameObject* FilterPreview(int index) const;
    platform::GameObject* NextButton() const;

    platform::Routine PreparePreviewsC(std::shared_ptr<platform::Texture2D> photo);
    std::shared_ptr<platform::Texture2D> Preview(size_t index);

    bool captureQueued_ = false;
    // The filter previews of the chosen picture, made one a frame while the
    // other pictures fly away (each is 1 to 5 ms of work on the whole photo),
    // and the photo they were made from.
    std::array<std::shared_ptr<platform::Texture2D>, 4> previews_;
    std::shared_ptr<platform::Texture2D> previewsOf_;
};
