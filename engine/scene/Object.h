#pragma once
// Base of everything a Ref can point at (game objects and components). Each object carries a
// small shared lifeline that outlives it, so that handles can tell when their target is gone.
#include <cstdint>

namespace engine {

// Shared between an object and the handles to it; not thread-safe (the game has one thread).
struct Lifeline {
    std::uint32_t refs = 1;
    bool alive = true;
};

class LifelineHandle {
public:
    LifelineHandle() = default;
    explicit LifelineHandle(Lifeline* life) : life_(life) {
        if (life_) ++life_->refs;
    }
    LifelineHandle(const LifelineHandle& o) : LifelineHandle(o.life_) {}
    LifelineHandle(LifelineHandle&& o) noexcept : life_(o.life_) { o.life_ = nullptr; }
    LifelineHandle& operator=(LifelineHandle o) noexcept {
        Swap(o);
        return *this;
    }
    ~LifelineHandle() { Release(); }

    bool alive() const { return life_ && life_->alive; }
    void Swap(LifelineHandle& o) noexcept {
        Lifeline* t = life_;
        life_ = o.life_;
        o.life_ = t;
    }

private:
    void Release();  // out of line: frees the lifeline with its last holder
    Lifeline* life_ = nullptr;
};

class Object {
public:
    Object() : life_(new Lifeline) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    LifelineHandle lifeline() const { return LifelineHandle(life_); }
    // A unique, increasing number per object (creation order).
    std::uint64_t instanceId() const { return id_; }

protected:
    // Marks every handle to this object as dead; the destructor does it too.
    void Kill() { life_->alive = false; }

private:
    Lifeline* life_;
    std::uint64_t id_ = NextId();
    static std::uint64_t NextId();
};

}  // namespace engine
