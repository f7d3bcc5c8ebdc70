// Frame cost of the engine core: 1,000 objects, each with an Update and one
// running routine that waits a frame at a time.
#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/World.h"

using namespace platform;

namespace {
class Spinner : public Component {
public:
    CS_COMPONENT(Spinner)
    float angle = 0;
    void Update() override { angle += 1.0f; }
    Routine SpinC() {
        for (;;) {
            transform()->localPosition.x += 0.001f;
            co_await NextFrame{};
        }
    }
    void Start() override { StartCoroutine(SpinC()); }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
    Debug::SetEcho(false);
    World::Reset();
    auto* root = GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("Item");
        go->transform()->SetParent(root->transform(), false);
        go->AddComponent<Spinner>();
    }
    MainLoop::Tick(1.0f / 60);
    for (auto _ : state) MainLoop::Tick(1.0f / 60);
    World::Reset();
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
