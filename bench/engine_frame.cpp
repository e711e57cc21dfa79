// One headless frame of a busy scene: 2,000 objects, 300 routines waiting and resuming, 500
// tweens running. The goal is at most 1 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/tweens/Tweens.h"

using namespace engine;

namespace {

class Sway : public Component {
public:
    int steps = 0;
    Routine Loop(int phase) {
        for (;;) {
            // One pass in three waits on the clock, the others until the next frame. `phase`
            // shifts which pass that is, so the 300 routines do not all sleep together: phase 0
            // sleeps on its first pass, phase 1 on its third.
            if ((steps++ + phase) % 3 == 0)
                co_await WaitForSeconds(0.05f);
            else
                co_await WaitForFrame();
        }
    }
};

class Spinner : public Component {
public:
    // A fixed 0.32 per frame, not scaled by the frame's time, so every frame changes the
    // transform.
    void Update() override { transform().Rotate(20 * 0.016f); }
};

// Each root is followed by its 99 children, so indices 0, 100, 200 and so on are roots, which have
// no SpriteRenderer.
void BuildScene() {
    const Sprite square = MakeSprite("square", {100, 100});
    std::vector<GameObject*> objects;
    for (int r = 0; r < 20; ++r) {
        GameObject* root = GameObject::Create("root" + std::to_string(r));
        objects.push_back(root);
        for (int c = 0; c < 99; ++c) {
            GameObject* child = GameObject::Create("child" + std::to_string(c), root);
            child->AddComponent<SpriteRenderer>()->sprite = square;
            objects.push_back(child);
        }
    }
    for (int i = 0; i < 300; ++i) {
        auto* sway = objects[i * 6]->AddComponent<Sway>();
        sway->StartCoroutine(sway->Loop(i));
    }
    for (int i = 0; i < 100; ++i) objects[i * 19 + 1]->AddComponent<Spinner>();
    for (int i = 0; i < 500; ++i) {
        // Index i * 4 + 2 is never a multiple of 100, so the target is always a child and the Fade
        // below finds its renderer. The endless loops keep all 500 tweens alive however long the
        // benchmark runs.
        GameObject* target = objects[i * 4 + 2];
        if (i % 2 == 0)
            Tweens::MoveY(target->transform(), 1, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        else
            Tweens::Fade(*target->GetComponent<SpriteRenderer>(), 0, 1.3f).SetLoops(-1, LoopType::Yoyo);
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    HeadlessDriver driver;
    BuildScene();
    driver.Step(5);  // past the first frame's Start and Update sweeps
    for (auto _ : state) driver.Step();
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
