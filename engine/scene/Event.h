#pragma once
// A list of callbacks run when something happens (a click, a changed value, an advert closed).
// Listeners added in code can be removed again by the id AddListener returned; calls wired in a
// scene file (persistent calls) stay, as RemoveAllListeners only removes the code's listeners.
// Persistent calls run first, in file order, then the listeners in the order they were added.
// A listener may add or remove listeners while the event runs; the change applies next time.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ActionTable.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace engine {

// One call wired in a file: {"target": "/path", "call": "Class.Method", "arg": value}.
struct PersistentCall {
    Ref<Object> target;
    void* (*toSelf)(Object*) = nullptr;
    const ActionInfo* action = nullptr;
    std::string call;
    Json argument;

    void Invoke() const {
        if (Object* t = target.get(); t && action) action->invoke(toSelf(t), argument);
    }
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<PersistentCall> calls = persistentCalls;
        for (const PersistentCall& call : calls) call.Invoke();
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.listener(args...);
    }

    std::vector<PersistentCall> persistentCalls;

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

// Reads and writes the persistent calls of any event.
struct PersistentCallCodec {
    static bool Read(const Json& value, std::vector<PersistentCall>& out, ReadContext& context);
    static Json Write(const std::vector<PersistentCall>& calls, WriteContext& context);
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static std::string_view TypeName() { return "event"; }
    static bool Read(const Json& value, Event<Args...>& out, ReadContext& context) {
        return PersistentCallCodec::Read(value, out.persistentCalls, context);
    }
    static Json Write(const Event<Args...>& value, WriteContext& context) {
        return PersistentCallCodec::Write(value.persistentCalls, context);
    }
};

}  // namespace engine
