#pragma once
// Turns the system back key into scene navigation by the scene-set table of
// back rules. Lives for the whole run.
#include <vector>

#include "platform/core/Component.h"
#include "shell/menus/SceneTransition.h"

class EscapeButtonManager : public platform::Component {
public:
    CS_COMPONENT(EscapeButtonManager)

    // The last manager created.
    static EscapeButtonManager* Instance() { return instance_.get(); }

    std::vector<SceneTransition> sceneOrder;
    // "Canvas" of the active scene, looked up again at every back press.
    platform::Ref<platform::GameObject> canvas;

    void Reflect(platform::Fields& f) override;
    void Awake() override;
    void Update() override;

    void Escape();

    static void ResetState();

private:
    static inline platform::Ref<EscapeButtonManager> instance_;
};
