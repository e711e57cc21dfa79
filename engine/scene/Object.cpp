/*
 * Ends the shared lifeline: the object and each handle hold one count, the object's death clears
 * alive, and the last holder to leave frees it. Ids start at 1.
 */
#include "engine/scene/Object.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace engine {

void LifelineHandle::Release() {
    if (life_ && --life_->refs == 0) delete life_;
    life_ = nullptr;
}

Object::~Object() {
    life_->alive = false;
    if (--life_->refs == 0) delete life_;
}

std::uint64_t Object::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

void DieOnDeadRef(const char* typeName) {
    Log::Error(std::string("A destroyed object was used through a Ref to ") + typeName);
    std::abort();
}

}  // namespace engine
