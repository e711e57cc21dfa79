#pragma once
// The one owner of process-wide engine state: the world (scenes and objects), routines, tweens,
// time, input, pointer events, the screen, the scene manager and the adverts each keep their
// state in a slot of the current context, made on first use. A reset is the context's
// destruction and rebuild, so nothing survives it by accident and no list of resets is kept.
//
// The static accessors (Time::time(), Tweens::Move, World::Get() ...) forward to the current
// context, so callers never name it. A module keeps its state private:
//
//     struct InputState { ... };
//     InputState& State() { return EngineContext::Current().Slot<InputState>(); }
//
// Teardown runs in two steps: every slot that has a `void WindDown()` gets it, while all slots
// still stand (the world first, when its type says `static constexpr bool WINDS_DOWN_FIRST`:
// its objects' hooks still find routines and tweens), then the slots go in the reverse order of
// their making. Process-wide values of game code that must not outlive
// a context (class-wide statics) are registered once beside their definition with
// ENGINE_CONTEXT_STATE; they return to their value-initialised state at every teardown.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The context in use; made on first call.
    static EngineContext& Current() {
        if (!current_) MakeCurrent();
        return *current_;
    }
    // Destroys the current context and makes a fresh one.
    static void Rebuild();

    // Counts contexts made in this process: handles remember it to tell when they went stale.
    std::uint64_t generation() const { return generation_; }

    template <class T>
    T& Slot() {
        const std::size_t index = SlotIndex<T>();
        if (index < objects_.size() && objects_[index]) return *static_cast<T*>(objects_[index]);
        return *static_cast<T*>(Make(index, std::make_unique<Holder<T>>()));
    }

    // Registers a reset of a process-wide value to the teardown of every context (see
    // ENGINE_CONTEXT_STATE); returns true so it can initialise a static.
    static bool ResetAtTeardown(std::function<void()> reset);

private:
    struct Holder0 {
        virtual ~Holder0() = default;
        virtual void* object() = 0;
        virtual void WindDown() {}
        virtual bool windsDownFirst() const { return false; }
    };
    template <class T>
    struct Holder : Holder0 {
        T value;
        void* object() override { return &value; }
        void WindDown() override {
            if constexpr (requires { value.WindDown(); }) value.WindDown();
        }
        bool windsDownFirst() const override {
            if constexpr (requires { T::WINDS_DOWN_FIRST; }) return T::WINDS_DOWN_FIRST;
            return false;
        }
    };

    static std::size_t NextSlotIndex();
    // One plain number per slot type (plus one: 0 is "not given yet"), with no guard to check
    // on the way: slots are read many times a frame. The engine runs on one thread.
    template <class T>
    static inline std::size_t slotNumber_ = 0;
    template <class T>
    static std::size_t SlotIndex() {
        if (slotNumber_<T> == 0) slotNumber_<T> = NextSlotIndex() + 1;
        return slotNumber_<T> - 1;
    }
    static void MakeCurrent();
    // Makes the slot and answers its object.
    void* Make(std::size_t index, std::unique_ptr<Holder0> holder);

    static inline EngineContext* current_ = nullptr;
    std::uint64_t generation_;
    std::vector<std::unique_ptr<Holder0>> slots_;  // by slot index; null where not made yet
    std::vector<void*> objects_;                   // their objects, read on every access
    std::vector<std::size_t> made_;                // slot indices in the order of their making
};

}  // namespace engine

#define ENGINE_CONTEXT_STATE_CAT2(a, b) a##b
#define ENGINE_CONTEXT_STATE_CAT(a, b) ENGINE_CONTEXT_STATE_CAT2(a, b)
// At namespace scope in the .cpp that defines `value`: the value returns to its
// value-initialised state whenever an engine context is torn down.
#define ENGINE_CONTEXT_STATE(value)                                                              \
    [[maybe_unused]] static const bool ENGINE_CONTEXT_STATE_CAT(engineContextState_, __LINE__) = \
        ::engine::EngineContext::ResetAtTeardown([] { value = {}; })
