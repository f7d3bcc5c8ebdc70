#pragma once
// A fresh world, an empty in-memory store, no shell services and a host that
// only records what it is sent.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/ClientIdeMessage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/app/App.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "shell/ShellTypes.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

namespace testsupport {

class ShellTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        platform::PlayerPrefs::UseMemory();
        platform::AudioDevice::ClearPlays();
        platform::Random::InitState(7);
        ResetServices();
        RegisterAdsTypes();  // the host's answers are calls by name
        platform::HostBridge::Reset();
        auto scripted = std::make_unique<platform::ScriptedHost>();
        host = scripted.get();
        platform::HostBridge::SetBackend(std::move(scripted));
        platform::HostBridge::Install();
    }
    void TearDown() override {
        platform::HostBridge::Reset();
        ResetServices();
        WorldTest::TearDown();
    }

    // For tests that build a real scene from its data: the engine's, the
    // shell's and the host's types, then each game folder's given, once per
    // test program.
    static void RegisterSceneTypes(std::initializer_list<void (*)()> folders) {
        static bool done = false;
        if (done) return;
        done = true;
        platform::App::RegisterAllTypes();
        RegisterShellTypes();
        RegisterAdsTypes();
        for (auto registerFolder : folders) registerFolder();
    }

    // The commands sent to the host since the last call, as "method(argument)".
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (auto& c : host->TakeCommands()) out.push_back(c.method + "(" + c.argument.value_or("") + ")");
        return out;
    }
    static void ResetServices() {
        GameBalance::ResetState();
        SoundManager::ResetState();
        GlobalVariables::ResetState();
        ClientIdeMessage::ResetState();
    }

    // The object the host's answers are addressed to; forgets the "onReady" it sends.
    ClientIdeMessage* MakeReceiver() {
        auto* receiver = platform::GameObject::Create("ClientIdeMessage")->AddComponent<ClientIdeMessage>();
        host->TakeCommands();
        return receiver;
    }

    // The coin service, started, with `coins` in the store (or none stored).
    static GameBalance* MakeBalance(int startingCoins, std::optional<int> stored = std::nullopt) {
        if (stored) platform::PlayerPrefs::SetInt("CurrentCoins", *stored);
        auto* balance = platform::GameObject::Create("GameBalance")->AddComponent<GameBalance>();
        balance->startingCoins = startingCoins;
        Frames(1);
        return balance;
    }

    // A sound manager with one child source per field, each with a clip.
    static SoundManager* MakeSoundManager(int phraseCount = 2) {
        auto* go = platform::GameObject::Create("SoundManager");
        auto* sound = go->AddComponent<SoundManager>();
        auto source = [go](const std::string& name) {
            auto* child = platform::GameObject::Create(name);
            child->transform()->SetParent(go->transform(), false);
            auto* s = child->AddComponent<platform::AudioSource>();
            s->clip = platform::AudioClip::CreateSilent(name, 0.1f);
            return platform::Ref<platform::AudioSource>(s);
        };
        sound->buttonClick = source("buttonClick");
        sound->idleSound = source("idleSound");
        sound->kissSound = source("kissSound");
        sound->dressUpButtonClick = source("dressUpButtonClick");
        sound->makeUpButtonClick = source("makeUpButtonClick");
        for (int i = 0; i < phraseCount; ++i) sound->phrases.push_back(source("phrase" + std::to_string(i)));
        sound->ActionCompletedSound = source("ActionCompletedSound");
        sound->ActionCompletedSound2 = source("ActionCompletedSound2");
        sound->ActionCompletedSound3 = source("ActionCompletedSound3");
        sound->cameraChangeButtonClick = source("cameraChangeButtonClick");
        sound->cameraShot = source("cameraShot");
        sound->coinsSound = source("coinsSound");
        sound->failSound = source("failSound");
        Frames(1);
        return sound;
    }

    platform::ScriptedHost* host = nullptr;
};

}  // namespace testsupport
