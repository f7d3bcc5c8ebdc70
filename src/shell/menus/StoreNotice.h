#pragma once
// Tells the player, once each, when progress stops reaching the disk (a
// read-only data folder, a full disk, no store at all) and when a damaged
// store was set aside and the game started afresh: a short line near the
// top of the screen (`noticePrefab`), above every scene. Saving itself goes
// on as before: every later save tries again, and the first that lands
// ends the trouble; a new failure after that is told again.
//
// Lives on a process-wide object of the loader scene, so it watches from the
// first frame, before any scene that saves.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/PlayerPrefs.h"

class StoreNotice : public platform::Component {
public:
    CS_COMPONENT(StoreNotice)

    // A fading line of text (a HostToast) shown over every scene.
    std::string noticePrefab = "prefabs/StoreNoticeLine.json";

    static constexpr const char* kNotSavingText = "存档失败，进度可能无法保存";
    static constexpr const char* kStartedAfreshText = "存档已损坏，已重新开始";

    void Reflect(platform::Fields& f) override;
    void Awake() override;
    // One trouble at a time: the next waits until the shown notice is gone.
    void Update() override;

    static const char* TextFor(platform::PrefsTrouble trouble);

private:
    void Show(const std::string& text);

    platform::Ref<platform::GameObject> shown_;
};
