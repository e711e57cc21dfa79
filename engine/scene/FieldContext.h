#pragma once
// What a field reader and writer can ask of the file being read or the copy being made.
#include <functional>
#include <string>

#include "engine/scene/Json.h"

namespace engine {

class Object;

class ReadContext {
public:
    virtual ~ReadContext() = default;

    // Records why a value was refused (the first reason wins) and returns false.
    bool Fail(std::string reason) {
        if (failure_.empty()) failure_ = std::move(reason);
        return false;
    }
    const std::string& failure() const { return failure_; }
    bool failed() const { return !failure_.empty(); }

    // Defers a reference until every object of the file exists. `value` is a "/"-path (or
    // null, or an engine-internal form when copying a live object). `assign` receives the
    // object or component reached (null for a null value) and returns an empty string, or the
    // reason the target does not fit the field.
    virtual bool AddReference(const Json& value, std::function<std::string(Object*)> assign) = 0;

private:
    std::string failure_;
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    // The stored form of a reference to `target` (null for none).
    virtual Json WriteReference(const Object* target) = 0;
};

}  // namespace engine
