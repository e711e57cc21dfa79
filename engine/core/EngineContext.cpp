#include "engine/core/EngineContext.h"

namespace engine {
namespace {

std::uint64_t& MadeCount() {
    static std::uint64_t count = 0;
    return count;
}

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

EngineContext::EngineContext() : generation_(++MadeCount()) {}

EngineContext::~EngineContext() {
    // Hooks run while winding down may make slots that did not exist yet: sizes are read afresh.
    for (const bool first : {true, false})
        for (std::size_t i = 0; i < made_.size(); ++i)
            if (slots_[made_[i]]->windsDownFirst() == first) slots_[made_[i]]->WindDown();
    while (!made_.empty()) {
        const std::size_t index = made_.back();
        made_.pop_back();
        objects_[index] = nullptr;
        slots_[index].reset();
    }
    for (const auto& reset : Resets()) reset();
}

// The current context is never destroyed at exit, when the statics its hooks use may be gone
// already: a program that wants the last teardown asks for it (Application::ResetEngine).
void EngineContext::MakeCurrent() { current_ = new EngineContext(); }

void EngineContext::Rebuild() {
    // It stays current while it goes, so teardown hooks still reach its slots.
    delete current_;
    MakeCurrent();
}

bool EngineContext::ResetAtTeardown(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

std::size_t EngineContext::NextSlotIndex() {
    static std::size_t next = 0;
    return next++;
}

void* EngineContext::Make(std::size_t index, std::unique_ptr<Holder0> holder) {
    if (index >= slots_.size()) {
        slots_.resize(index + 1);
        objects_.resize(index + 1);
    }
    slots_[index] = std::move(holder);
    objects_[index] = slots_[index]->object();
    made_.push_back(index);
    return objects_[index];
}

}  // namespace engine
