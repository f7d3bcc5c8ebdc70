/*
 * Shows the pictures on disk as a grid and one of them in a large viewer. Refresh asks
 * GalleryStore for the list, builds a cell per entry and starts a coroutine that fills in missing
 * thumbnails, kept in a static map by stem that outlives the component. entries_ and cells_ run in
 * parallel, so Drop removes the same index from both when a picture fails to load. shown_ holds
 * the entry in the viewer; the delete, save and share buttons do nothing while it is empty.
 */
#include "gallery/PopUpGallery.h"

#include <algorithm>
#include <cstdio>

#include "common/SceneObjects.h"
#include "gallery/GalleryStore.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/host/PictureExport.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/fastpaths/Resample.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuManager.h"

using namespace platform;

namespace {

constexpr const char* kPlaceNames[] = {"第一名", "第二名", "第三名"};

// Turns an unset scene reference into a SceneError naming the field, for parts the gallery cannot
// do without. Optional parts are tested for null where they are used instead.
template <class T>
T* Need(const Ref<T>& ref, const char* field) {
    if (!ref) throw SceneError(std::string("There is no '") + field + "' on the gallery!");
    return ref.get();
}

GameObject* Part(GameObject* cell, const char* name) {
    Transform* t = cell->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void PopUpGallery::Reflect(Fields& f) {
    f.Field("content", content);
    f.Field("cellTemplate", cellTemplate);
    f.Field("countText", countText);
    f.Field("emptyNotice", emptyNotice);
    f.Field("fullNotice", fullNotice);
    f.Field("viewer", viewer);
    f.Field("viewerPhoto", viewerPhoto);
    f.Field("viewerInfo", viewerInfo);
    f.Field("shareButton", shareButton);
    f.Field("placeBadges", placeBadges);
    f.Field("thumbnailSize", thumbnailSize);
    f.Field("viewerBox", viewerBox);
}

void PopUpGallery::Start() {
    // The template would otherwise show as a cell of its own; MakeCell switches its copies back
    // on.
    if (cellTemplate) cellTemplate->SetActive(false);
}

MenuManager& PopUpGallery::Menu() const {
    MenuManager* menu = MenuManager::OfScene();
    if (!menu) throw SceneError("There is no 'MenuManager' for the gallery!");
    return *menu;
}

// ---- the grid -------------------------------------------------------------------

void PopUpGallery::Open() {
    Menu().ShowPopUpMenu(gameObject());
    // Starts on the grid, with no picture left in the viewer from an earlier visit.
    CloseViewer();
    Refresh();
}

void PopUpGallery::Close() {
    CloseViewer();
    Menu().ClosePopUpMenu(gameObject());
}

void PopUpGallery::Refresh() {
    // The running coroutine works through the old list, so it is stopped before the cells and
    // entries are replaced.
    if (loading_.IsRunning()) StopCoroutine(loading_);
    for (auto& cell : cells_)
        if (cell) Object::DestroyImmediate(cell.get());
    cells_.clear();
    entries_ = GalleryStore::List();
    // Thumbnails of pictures gone from the folder are let go.
    for (auto it = thumbnails_.begin(); it != thumbnails_.end();) {
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&it](const GalleryEntry& e) { return e.Stem() == it->first; });
        // erase returns the iterator after the removed element, which keeps the loop valid while
        // it deletes.
        it = listed ? std::next(it) : thumbnails_.erase(it);
    }
    // Cells are added in the order of entries_, so index i means the same picture in both; Drop
    // relies on this.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) cells_.push_back(MakeCell(i));
    UpdateCount();
    loading_ = StartCoroutine(LoadThumbnailsC());
}

GameObject* PopUpGallery::MakeCell(int index) {
    const GalleryEntry& entry = entries_[static_cast<size_t>(index)];
    GameObject* cell = Instantiate(Need(cellTemplate, "cellTemplate"), Need(content, "content")->transform(), false);
    // The stem as a name lets LoadThumbnailsC find the cell again after dropped pictures have
    // shifted the indexes.
    cell->name = entry.Stem();
    cell->SetActive(true);
    if (GameObject* place = Part(cell, "Place")) {
        // Badges count from 0, so place 1 uses placeBadges[0]. Place 0, or a place with no badge
        // set, hides the medal.
        const bool medal = entry.place >= 1 && entry.place <= static_cast<int>(placeBadges.size());
        place->SetActive(medal);
        if (medal) SceneObjects::ComponentOf<Image>(place)->SetSprite(placeBadges[static_cast<size_t>(entry.place - 1)]);
    }
    if (GameObject* photo = Part(cell, "Photo")) {
        // A thumbnail from an earlier listing appears at once; otherwise the photo stays empty
        // until the coroutine reaches this entry.
        auto found = thumbnails_.find(entry.Stem());
        SceneObjects::ComponentOf<RawImage>(photo)->SetTexture(found == thumbnails_.end() ? nullptr : found->second);
    }
    if (auto* button = cell->GetComponent<Button>()) {
        Ref<PopUpGallery> self(this);
        // The handler keeps the stem, not the index, because Drop moves later entries up: once
        // entry 2 is gone, the picture that was at 3 is found at 2. A stem no longer listed makes
        // the tap do nothing.
        const std::string stem = entry.Stem();
        button->onClick.AddListener([self, stem] {
            if (!self) return;
            const auto& list = self->entries_;
            const auto at = std::find_if(list.begin(), list.end(), [&stem](const GalleryEntry& e) { return e.Stem() == stem; });
            if (at != list.end()) self->ShowPicture(static_cast<int>(at - list.begin()));
        });
    }
    return cell;
}

Routine PopUpGallery::LoadThumbnailsC() {
    // A copy: a picture that does not decode leaves the list meanwhile.
    const std::vector<GalleryEntry> pending = entries_;
    for (const GalleryEntry& entry : pending) {
        // Skipped without giving up a frame: the wait at the end of the loop comes only after a
        // thumbnail has been made.
        if (thumbnails_.count(entry.Stem())) continue;
        std::shared_ptr<Texture2D> picture = GalleryStore::Load(entry);
        if (!picture) {
            Drop(entry);
            continue;
        }
        const int w = static_cast<int>(thumbnailSize.x), h = static_cast<int>(thumbnailSize.y);
        // Crops to the aspect of the thumbnail before scaling, so the picture is not stretched.
        // Only this small copy goes into the map, not the full picture.
        auto thumbnail = std::make_shared<Texture2D>(
            ResampleTexture(*picture, CoverRegion(picture->width(), picture->height(), thumbnailSize), w, h));
        thumbnail->name = "Gallery " + entry.Stem();
        thumbnails_[entry.Stem()] = thumbnail;
        for (auto& cell : cells_)
            if (cell && cell->name == entry.Stem())
                if (GameObject* photo = Part(cell.get(), "Photo"))
                    SceneObjects::ComponentOf<RawImage>(photo)->SetTexture(thumbnail);
        co_await NextFrame{};
    }
}

// Takes a picture out of the grid but leaves its file on disk. The entry is matched by stem, as
// callers pass a copy, and if it is no longer listed only the count is refreshed.
void PopUpGallery::Drop(const GalleryEntry& entry) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Stem() != entry.Stem()) continue;
        if (cells_[i]) Object::DestroyImmediate(cells_[i].get());
        cells_.erase(cells_.begin() + static_cast<long>(i));
        entries_.erase(entries_.begin() + static_cast<long>(i));
        break;
    }
    UpdateCount();
}

void PopUpGallery::UpdateCount() {
    const int n = static_cast<int>(entries_.size());
    if (Text* count = countText.get()) count->SetText(std::to_string(n) + " / " + std::to_string(GalleryStore::kMaxPictures));
    if (GameObject* empty = emptyNotice.get()) empty->SetActive(n == 0);
    if (GameObject* full = fullNotice.get()) full->SetActive(n >= GalleryStore::kMaxPictures);
}

// Cuts the sides of a picture wider than the box and the top and bottom of a taller one. For a 140
// x 180 box (aspect about 0.778), 1000 x 900 is wider: w = 700 and x = (1000 - 700) / 2 = 150. 700
// x 1000 is taller: h = 900 and y = 50.
RectInt PopUpGallery::CoverRegion(int width, int height, Vector2 box) {
    // Keeps the divisions below from meeting a zero; the whole picture is returned, with negative
    // sides raised to 0.
    if (width <= 0 || height <= 0 || box.x <= 0 || box.y <= 0) return {0, 0, std::max(width, 0), std::max(height, 0)};
    const float aspect = box.x / box.y;
    if (static_cast<float>(width) / static_cast<float>(height) > aspect) {
        const int w = std::max(1, static_cast<int>(static_cast<float>(height) * aspect + 0.5f));
        return {(width - w) / 2, 0, w, height};
    }
    const int h = std::max(1, static_cast<int>(static_cast<float>(width) / aspect + 0.5f));
    return {0, (height - h) / 2, width, h};
}

// ---- the large view -------------------------------------------------------------

std::string PopUpGallery::Caption(const GalleryEntry& e) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d年%d月%d日 %02d:%02d", e.taken.Year(), e.taken.Month(), e.taken.Day(),
                  e.taken.Hour(), e.taken.Minute());
    std::string caption = buf;
    // The names count from 0, so the range test also guards the index; an unknown place (0) adds
    // nothing.
    if (e.place >= 1 && e.place <= 3) caption += "  " + std::string(kPlaceNames[e.place - 1]);
    return caption;
}

void PopUpGallery::ShowPicture(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    // A copy, because Drop erases the element from entries_ and a reference to it would no longer
    // be valid.
    const GalleryEntry entry = entries_[static_cast<size_t>(index)];
    std::shared_ptr<Texture2D> picture = GalleryStore::Load(entry);
    if (!picture) {
        Drop(entry);
        return;
    }
    // Set only once the picture has loaded, so the viewer's buttons never act on an entry that
    // failed to load here.
    shown_ = entry;
    RawImage* photo = Need(viewerPhoto, "viewerPhoto");
    photo->SetTexture(picture);
    // The whole picture, as large as the box allows.
    if (RectTransform* rt = photo->rectTransform()) {
        // The smaller ratio makes both sides fit: 880 x 1400 in a 440 x 560 box gives min(0.5,
        // 0.4) = 0.4, so 352 x 560. A picture smaller than the box is enlarged in the same way.
        const float k = std::min(viewerBox.x / static_cast<float>(picture->width()),
                                 viewerBox.y / static_cast<float>(picture->height()));
        rt->sizeDelta = {static_cast<float>(picture->width()) * k, static_cast<float>(picture->height()) * k};
    }
    if (Text* info = viewerInfo.get()) info->SetText(Caption(entry));
    if (GameObject* share = shareButton.get()) share->SetActive(PictureExport::CanShare());
    Need(viewer, "viewer")->SetActive(true);
}

void PopUpGallery::CloseViewer() {
    shown_.reset();
    // Clearing the texture lets go of the viewer's hold on the full-size picture instead of
    // keeping it while hidden.
    if (RawImage* photo = viewerPhoto.get()) photo->SetTexture(nullptr);
    if (GameObject* v = viewer.get()) v->SetActive(false);
}

void PopUpGallery::DeleteShown() {
    if (!shown_) return;
    Ref<PopUpGallery> self(this);
    // The answer comes later through the callback, so the entry is copied: the picture asked about
    // is deleted even if shown_ has changed by then. The file goes first, and the grid is updated
    // only if the gallery still exists.
    const GalleryEntry entry = *shown_;
    Menu().ShowPopUpDialog("删除照片?", "这张照片删除后就找不回来了, 确定要删除吗?",
                           [self, entry] {
                               GalleryStore::Delete(entry);
                               if (!self) return;
                               self->CloseViewer();
                               self->Refresh();
                           },
                           [] {});
}

std::string PopUpGallery::ExportName() const {
    std::string stem = shown_ ? shown_->Stem() : "look";
    // Drops the five characters of "look_": look_20270103_081005_2 becomes "Chick Style
    // 20270103_081005_2.png". The place is left out because the name is built from the stem.
    if (stem.starts_with("look_")) stem = stem.substr(5);
    return "Chick Style " + stem + ".png";
}

void PopUpGallery::SaveShown() {
    if (!shown_) return;
    // Exports the stored file, not the viewer's texture, so shown_ must still carry the name the
    // file has on disk, place included.
    const PictureExportResult r = PictureExport::SaveToPictures(GalleryStore::Folder() / shown_->FileName(), ExportName());
    if (r.ok)
        Menu().ShowPopUpMessage("保存成功", "照片已保存到:\n" + r.where);
    else
        Menu().ShowPopUpMessage("保存失败", "照片没能保存, 请稍后再试.");
}

void PopUpGallery::ShareShown() {
    if (!shown_) return;
    const PictureExportResult r = PictureExport::Share(GalleryStore::Folder() / shown_->FileName(), ExportName());
    // Only a failure is reported here; a successful share shows no message, unlike a save.
    if (!r.ok) Menu().ShowPopUpMessage("分享失败", "照片没能分享, 请稍后再试.");
}

