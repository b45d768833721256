// The contact pass of the 2D hit areas: one moving ball against a maze of walls, stars and checkpoints.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactWorld.h"

namespace {

void BM_ContactPassMaze(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* strip = engine.scene().CreateObject("strip");
    strip->rect().sizeDelta = {3920, 1200};
    const int areas = static_cast<int>(state.range(0));
    for (int i = 0; i < areas; ++i) {
        engine::GameObject* w = engine.scene().CreateObject("Maze", strip);
        w->rect().anchoredPosition = {static_cast<float>(40 * i - 1900), static_cast<float>((i % 5) * 200 - 400), 0};
        w->rect().sizeDelta = {40, 300};
        w->AddComponent<engine::BoxCollider2D>();
    }
    engine::GameObject* ball = engine.scene().CreateObject("ball");
    ball->rect().sizeDelta = {76, 76};
    ball->AddComponent<engine::CircleCollider2D>()->moving = true;
    float x = 0;
    for (auto _ : state) {
        // The strip scrolls under the ball, as in play: a fresh sweep every pass.
        x = x > -2000 ? x - 12 : 0;
        strip->rect().anchoredPosition.x = x;
        engine.contacts().Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ContactPassMaze)->Arg(90)->Arg(400);

}  // namespace
