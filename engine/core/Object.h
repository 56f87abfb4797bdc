#pragma once
// Base of everything that lives in the world (game objects and components). Each object owns a
// shared "alive" flag that Ref<T> handles read, so a handle turns null the moment its object dies.

#include <memory>

namespace fe {

class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *alive_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }
    bool IsAlive() const { return *alive_; }

protected:
    friend class World;
    void MarkDead() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
};

} // namespace fe
