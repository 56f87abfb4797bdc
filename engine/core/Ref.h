#pragma once
// A non-owning handle to a world object that reads as null once the object has been destroyed:
// `if (label) label->SetText(...)` is safe even after the label's scene was unloaded.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace fe {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), alive_(object ? object->AliveFlag() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const {
        T* object = Get();
        assert(object && "dereferencing a dead or empty Ref");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace fe
