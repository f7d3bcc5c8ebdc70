/*
 * Maps names relative to the assets folder to real paths and reads files from there. LoadText
 * builds on LoadAssetText, which builds on AssetPath, so the path check and its error line come
 * before a file is opened. The root is one shared override, or the default when that is empty.
 */
#include "platform/data/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Debug.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path& RootOverride() {
    static fs::path root;
    return root;
}

// Goes through the path segment by segment and refuses one that is exactly "..": "a/../b" fails,
// "a..b/c" passes.
bool IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= relative.size()) {
        // After the last slash find gives npos, and min turns that into the end of the text; start
        // then becomes size + 1 and ends the loop.
        const size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadWhole(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets failbit on text, which is not tested, so the result
    // is an empty text and not nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

fs::path Resources::DefaultAssetsRoot() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets", ec)) return exe.parent_path() / "assets";
#ifdef CHICKSTYLE_SOURCE_ASSETS
    return CHICKSTYLE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

void Resources::SetAssetsRoot(const fs::path& root) { RootOverride() = root; }

fs::path Resources::AssetsRoot() { return RootOverride().empty() ? DefaultAssetsRoot() : RootOverride(); }

fs::path Resources::AssetPath(std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Debug::LogError("Resources: refused the asset path \"" + std::string(relative.substr(0, 200)) +
                        "\": it must be relative to assets/ and stay inside it");
        return {};
    }
    return AssetsRoot() / fs::path(relative);
}

std::optional<std::string> Resources::LoadAssetText(std::string_view relative) {
    const fs::path file = AssetPath(relative);
    if (file.empty()) return std::nullopt;
    auto text = ReadWhole(file);
    if (!text) Debug::LogError("Resources: cannot read " + file.string());
    return text;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (name.empty()) {
        Debug::LogError("Resources: a text resource needs a name");
        return std::nullopt;
    }
    auto text = LoadAssetText("resources/" + std::string(name) + ".txt");
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace platform
