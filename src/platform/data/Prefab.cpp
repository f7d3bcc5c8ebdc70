/*
 * Turns prefab files into live objects or lists of their errors, each file through its own
 * short-lived SpecTree. Instantiating parses, then builds between BeginBuild and EndBuild;
 * validating parses, then does the dry run. The folder listing gives names relative to the assets
 * root, the form the parser takes.
 */
#include "platform/data/Prefab.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoaderSpec.h"

namespace platform {

GameObject* Prefab::Instantiate(std::string_view file, Transform* parent) {
    scenedata::SpecTree tree;
    // Parsing comes before any object exists, so the parent's kind has to be passed in.
    const bool parentIsRect = parent && std::string_view(parent->TypeName()) == "RectTransform";
    scenedata::ObjectSpec* root = tree.ParsePrefab(std::string(file), parentIsRect);
    GameObject* made = nullptr;
    if (root) {
        World& w = World::Get();
        // A parent that is in no scene falls back to the active one.
        Scene* scene = parent && parent->gameObject()->scene() ? parent->gameObject()->scene() : &w.activeScene();
        w.BeginBuild(scene);
        tree.Build(parent);
        w.EndBuild();
        made = root->live;
    }
    for (const auto& e : tree.errors()) Debug::LogError(e);
    return made;
}

std::vector<std::string> Prefab::Validate(std::string_view file) {
    scenedata::SpecTree tree;
    // Checked as if placed without a UI parent.
    tree.ParsePrefab(std::string(file), false);
    tree.Check();
    return tree.errors();
}

std::vector<std::string> Prefab::Files(std::string_view folder) {
    std::vector<std::string> files;
    const std::filesystem::path root = Resources::AssetsRoot();
    const std::filesystem::path dir = Resources::AssetPath(folder);
    std::error_code ec;
    // A refused path, a missing folder or a plain file gives an empty list.
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            // Named by its place in the folder: a linked file (a test build sharing
            // the game's prefab) resolved to its target would lie outside the root.
            files.push_back(it->path().lexically_relative(root).generic_string());
    // Directory iteration has no set order; sorting keeps error lists stable between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Prefab::ValidateAll(std::string_view folder) {
    std::vector<std::string> errors;
    for (const auto& f : Files(folder))
        for (auto& e : Validate(f)) errors.push_back(std::move(e));
    return errors;
}

}  // namespace platform
