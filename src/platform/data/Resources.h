#pragma once
// Files the game ships under assets/: text resources by name
// ("imena" is assets/resources/imena.txt) and paths of other assets.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
public:
    // The text of resources/<name>.txt without a leading UTF-8 byte-order
    // mark; nullopt and an error line when it is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view name);
    // The text of any file under the assets root ("catalogues/dresses.json").
    static std::optional<std::string> LoadAssetText(std::string_view relative);

    // `relative` under the assets root. Absolute paths, ".." segments, empty
    // and NUL-containing paths are refused: an empty path and an error line.
    static std::filesystem::path AssetPath(std::string_view relative);

    // An empty path goes back to the default.
    static void SetAssetsRoot(const std::filesystem::path& root);
    static std::filesystem::path AssetsRoot();
    // "assets" next to the executable if there is one (an installed game),
    // else the source tree's assets (a build run in place).
    static std::filesystem::path DefaultAssetsRoot();
};

}  // namespace platform
