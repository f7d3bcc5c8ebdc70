/*
 * Connects scene files to the SceneManager. RegisterBuild reads the build list and gives each
 * scene that has a file a builder; when that builder runs, Build parses the file into a SpecTree
 * and creates its objects. Validate parses the same way but ends in the tree's dry check, and
 * ValidateAll adds the prefabs to the scenes it is given.
 */
#include "platform/data/SceneLoader.h"

#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Json.h"
#include "platform/data/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoaderSpec.h"

namespace platform {

std::string SceneLoader::SceneFile(std::string_view sceneName) { return "scenes/" + std::string(sceneName) + ".json"; }

std::vector<std::string> SceneLoader::Validate(std::string_view file) {
    scenedata::SpecTree tree;
    tree.ParseScene(std::string(file));
    tree.Check();
    return tree.errors();
}

std::vector<std::string> SceneLoader::Build(std::string_view file) {
    scenedata::SpecTree tree;
    tree.ParseScene(std::string(file));
    tree.Build();
    for (const auto& e : tree.errors()) Debug::LogError(e);
    return tree.errors();
}

SceneBuilder SceneLoader::Builder(std::string file) {
    // The builder owns its copy of the file name and parses only when it runs. Build's returned
    // errors are dropped here because Build has logged them.
    return [file = std::move(file)](Scene&) { Build(file); };
}

SceneLoader::BuildList SceneLoader::RegisterBuild(std::string_view buildFile) {
    BuildList list;
    auto text = Resources::LoadAssetText(buildFile);
    if (!text) {
        list.errors.push_back(std::string(buildFile) + ": cannot be read");
        return list;
    }
    auto json = Json::Parse(*text, buildFile);
    const Json::Value* scenes = json && json->is_object() && json->contains("scenes") ? &(*json)["scenes"] : nullptr;
    if (!scenes || !scenes->is_array()) {
        list.errors.push_back(std::string(buildFile) + ": should hold {\"scenes\": [\"Loader\", \"Splash\", ...]}");
        return list;
    }
    // An unknown key is reported but does not stop the scenes below from being registered.
    for (auto it = json->begin(); it != json->end(); ++it)
        if (it.key() != "scenes" && !it.key().starts_with("//"))
            list.errors.push_back(std::string(buildFile) + ": unknown key \"" + it.key() + "\"");
    for (const auto& s : *scenes) {
        if (!s.is_string() || s.template get_ref<const std::string&>().empty()) {
            list.errors.push_back(std::string(buildFile) + ": scene names are non-empty texts, not " + Json::Dump(s));
            continue;
        }
        const std::string name = s.template get<std::string>();
        // Asks the SceneManager rather than this list, so a name registered before this call
        // counts as a duplicate too.
        if (SceneManager::BuildIndexOf(name) >= 0) {
            list.errors.push_back(std::string(buildFile) + ": scene \"" + name + "\" is listed twice");
            continue;
        }
        const std::string file = SceneFile(name);
        std::error_code ec;
        // A path that AssetPath refuses comes back empty, is no regular file, and so ends up in
        // skipped as well.
        if (!std::filesystem::is_regular_file(Resources::AssetPath(file), ec)) {
            Debug::Log("Scene \"" + name + "\" is in the build list but has no " + file + " yet; skipped");
            list.skipped.push_back(name);
            continue;
        }
        SceneManager::AddToBuild(name, Builder(file));
        list.scenes.push_back(name);
    }
    return list;
}

std::vector<std::string> SceneLoader::ValidateAll(const std::vector<std::string>& sceneNames) {
    std::vector<std::string> errors;
    for (const auto& name : sceneNames)
        for (auto& e : Validate(SceneFile(name))) errors.push_back(std::move(e));
    for (auto& e : Prefab::ValidateAll()) errors.push_back(std::move(e));
    return errors;
}

void SceneLoader::ClearCache() {
    // Parsed documents and loaded assets are cached apart, so both must be dropped before changed
    // files are read again.
    scenedata::SpecTree::ClearDocuments();
    AssetLoaders::ClearCache();
}

}  // namespace platform
