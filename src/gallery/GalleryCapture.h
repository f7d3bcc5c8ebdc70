#pragma once
// Where the game's flow meets the gallery: the final capture of the photo
// shoot is kept as it goes to the contest, and the contest's place is
// written onto it. A capture that cannot be kept (the gallery is full, the
// disk refuses) is told to the player with a short toast; the contest goes
// on either way.
namespace platform {
class Texture2D;
}

class GalleryCapture {
public:
    static constexpr const char* kFullNotice = "相册已满(最多100张), 这张照片没有保存. 删掉几张旧照片吧!";
    static constexpr const char* kFailedNotice = "这张照片没能保存到相册.";

    // Called with the finished contest picture.
    static void Keep(const platform::Texture2D& picture);
    // Called when the contest has placed the player (1 to 3).
    static void Placed(int place);
};
