/*
 * Moves a row of word objects leftward and keeps it filled from datas. The order of the children
 * is the shared state: AppendRun puts new words last, so Update can take the last child as the
 * rightmost and decide by it alone when the next run is due.
 */
#include "game/minigame/GroupFlyingText.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ObjectPool.h"

ENGINE_REGISTER_COMPONENT(GroupFlyingText)

namespace {

engine::RichText* LabelOf(const engine::GameObject& word) {
    return word.GetComponentInChildren<engine::RichText>(true);
}

}  // namespace

std::string GroupFlyingText::WordOf(const engine::GameObject& word) {
    const engine::RichText* label = LabelOf(word);
    return label ? label->text : std::string();
}

void GroupFlyingText::SetUpData(std::vector<std::string> words) {
    datas = std::move(words);
    // Taken out of the band at once: destruction waits for the end of the frame, and the new
    // run must be the band's only words from now on.
    const std::vector<engine::GameObject*> old = gameObject().children();
    for (engine::GameObject* word : old) {
        word->SetParent(nullptr);
        engine::Destroy(word);
    }
    // The first word lands one SPACING inside the left limit: with the band at x 0 that is -12 + 2
    // = -10, so it is not recycled at once.
    AppendRun(transform().position() + engine::Vector3{LEFT_LIMIT, 0, 0});
}

void GroupFlyingText::Clear() {
    datas.clear();
    // A copy of the list, since GiveBack moves words to another parent while the loop runs.
    const std::vector<engine::GameObject*> words = gameObject().children();
    for (engine::GameObject* word : words) GiveBack(*word);
}

void GroupFlyingText::AppendRun(engine::Vector3 pivot) {
    ObjectPool* pool = ObjectPool::Instance.get();
    if (!pool) {
        if (!datas.empty()) engine::Log::Error("The word band needs an ObjectPool in the scene");
        return;
    }
    // Counting from 1 keeps the gap between runs: behind a last word at x 4.9 the new words stand
    // at 6.9, 8.9 and so on.
    for (std::size_t k = 1; k <= datas.size(); ++k) {
        const engine::Vector3 place{pivot.x + static_cast<float>(k) * SPACING, pivot.y, pivot.z};
        engine::GameObject* word = pool->PoolGet(WORD_TEMPLATE, place);
        if (!word) return;
        if (engine::RichText* label = LabelOf(*word)) label->text = datas[k - 1];
        word->SetParent(&gameObject());
        word->SetAsLastSibling();
        word->transform().SetLocalScale({1, 1, 0});
    }
}

void GroupFlyingText::GiveBack(engine::GameObject& word) {
    if (ObjectPool* pool = ObjectPool::Instance.get()) word.SetParent(&pool->gameObject());
    word.SetActive(false);
}

void GroupFlyingText::Update() {
    // An empty band has no last word to append behind, so it stays empty until SetUpData fills it.
    if (gameObject().childCount() == 0) return;
    const engine::Vector3 last = gameObject().children().back()->transform().position();
    if (last.x < RIGHT_LIMIT) AppendRun(last);
    // Read after the append, so that new words take this frame's step with the old ones and the
    // spacing holds.
    const std::vector<engine::GameObject*> words = gameObject().children();
    for (engine::GameObject* word : words) word->SetName(WordOf(*word));
    const float step = SPEED * engine::Time::deltaTime();
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        engine::Transform& t = (*it)->transform();
        t.Translate({-step, 0, 0});
        if (t.position().x < LEFT_LIMIT) GiveBack(**it);
    }
}
