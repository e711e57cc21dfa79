#pragma once
// Names one started routine, for StopCoroutine. Stale handles are harmless.
#include <cstdint>

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Still waiting or running (not finished, not stopped).
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
