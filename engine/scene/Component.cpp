/*
 * Connects a component to the world, the type registry and the routine scheduler. The scheduler
 * keeps routineCount_ in step as routines start and end, so a zero count lets the stop calls skip
 * the search.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

std::string_view ShortTypeName(const std::type_info& type) {
    // Map entries never move, so returned views stay valid as names are added.
    static std::map<std::type_index, std::string> names;
    auto [it, added] = names.try_emplace(std::type_index(type));
    if (added) {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : type.name();
        if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        it->second = std::move(name);
    }
    return it->second;
}

Component::~Component() {
    World::Get().Untrack(*this);
    if (routineCount_ > 0) RoutineScheduler::StopAll(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
    if (isTransform_ || enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().EnableChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

std::string_view Component::ClassName() const {
    // A found type is cached; an unregistered class stays null and is looked up again on each
    // call.
    if (!type_) type_ = ComponentRegistry::TypeOf(*this);
    return type_ ? std::string_view(type_->name) : ShortTypeName(typeid(*this));
}

std::string Component::ToString() const { return name() + " (" + std::string(ClassName()) + ")"; }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // enabled_ is not tested, so a disabled component can start routines. A refused routine is
    // destroyed without having run, since its frame starts suspended.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + (gameObject_ ? name() : std::string()) +
                   "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllCoroutines() {
    if (routineCount_ > 0) RoutineScheduler::StopAll(*this);
}

// Runs when a class has no override: the flag starts true, and this call clears it to mark that
// there is nothing to visit.
void Component::Update() { wantsUpdate_ = false; }

}  // namespace engine
