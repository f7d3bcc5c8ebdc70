#pragma once
// The gallery pop-up of the home scene: a scrolling grid of the finished
// looks, newest first, each a thumbnail with the medal of its contest place;
// a tap shows the picture large with its date and place, and from there it
// can be deleted (after the game's yes/no dialog), saved to the player's
// pictures and, where the build can share, shared.
//
// Thumbnails are decoded one a frame after the grid is built (the grid shows
// at once, the pictures fill in) and kept for the rest of the run; a picture
// that does not decode leaves the grid with a log line.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gallery/GalleryEntry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {
class RawImage;
class ScrollPosition;
class Sprite;
class Text;
}  // namespace platform

class MenuManager;

class PopUpGallery : public platform::Component {
public:
    CS_COMPONENT(PopUpGallery)

    // Scene-set parts.
    platform::Ref<platform::GameObject> content;        // the grid's content
    platform::Ref<platform::GameObject> cellTemplate;   // children "Photo" (RawImage), "Place" (Image)
    platform::Ref<platform::Text> countText;            // "12 / 100"
    platform::Ref<platform::GameObject> emptyNotice;    // shown when there is nothing yet
    platform::Ref<platform::GameObject> fullNotice;     // shown when the gallery is full
    platform::Ref<platform::GameObject> viewer;         // the large view
    platform::Ref<platform::RawImage> viewerPhoto;
    platform::Ref<platform::Text> viewerInfo;           // date and place
    platform::Ref<platform::GameObject> shareButton;    // shown where the build can share
    std::vector<std::shared_ptr<platform::Sprite>> placeBadges;  // first, second, third
    platform::Vector2 thumbnailSize{140, 180};
    platform::Vector2 viewerBox{440, 560};  // the large picture fits in this

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // Bound to the home scene's gallery button: opens the pop-up and lists.
    void Open();
    void Close();
    // Lists the folder again and rebuilds the grid.
    void Refresh();
    // The large view of grid cell `index` (newest first).
    void ShowPicture(int index);
    void CloseViewer();
    // The viewer's buttons.
    void DeleteShown();
    void SaveShown();
    void ShareShown();

    const std::vector<GalleryEntry>& entries() const { return entries_; }
    std::optional<GalleryEntry> shown() const { return shown_; }

    // "2027年1月3日 08:10" and, when known, "第一名".
    static std::string Caption(const GalleryEntry& entry);
    // The centred part of a width x height picture with the aspect of `box`.
    static platform::RectInt CoverRegion(int width, int height, platform::Vector2 box);


private:
    platform::Routine LoadThumbnailsC();
    platform::GameObject* MakeCell(int index);
    void Drop(const GalleryEntry& entry);
    void UpdateCount();
    MenuManager& Menu() const;
    std::string ExportName() const;

    std::vector<GalleryEntry> entries_;
    std::vector<platform::Ref<platform::GameObject>> cells_;
    std::optional<GalleryEntry> shown_;
    platform::Coroutine loading_;
    // Decoded thumbnails by file stem, for the whole run.
    static inline std::map<std::string, std::shared_ptr<platform::Texture2D>> thumbnails_;
};
