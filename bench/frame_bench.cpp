// Frame cost of a scene full of behaviours.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

class Spinner : public engine::Behaviour {
protected:
    void Update() override { rect().localRotation += 1.0f; }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 2000; ++i) eng.scene().CreateObject("obj")->AddComponent<Spinner>();
    for (auto _ : state) eng.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
