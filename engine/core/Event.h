#pragma once
// A multicast event. Listeners run synchronously in subscription order over a snapshot taken when the
// event is raised, so a listener may unsubscribe (itself or others) or raise further events. A listener
// bound to an owner object is skipped and dropped once that owner has died, so none outlives its owner.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace fe {

// Returned by Subscribe; Unsubscribe(connection) removes exactly that subscription.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Connection Subscribe(Listener listener) { return Add(std::move(listener), nullptr, {}, {}); }

    // Owner + method: can be removed again with Unsubscribe(owner, method), like removing "the same"
    // delegate; dies with the owner when the owner is a world object.
    template <class T>
    Connection Subscribe(T* owner, void (T::*method)(Args...)) {
        return Add([owner, method](Args... args) { (owner->*method)(args...); }, owner, KeyOf(method),
                   AliveFlagOf(owner));
    }

    void Unsubscribe(Connection connection) {
        Remove([&](const Slot& s) { return s.id == connection.id; });
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        // Removes the most recent matching subscription, as removing a delegate does.
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->method == key) {
                (*it)->connected = false;
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }

    // Every subscription whose owner is `owner`.
    void UnsubscribeAll(const void* owner) {
        Remove([&](const Slot& s) { return s.owner == owner; });
    }

    void Clear() {
        for (auto& s : slots_)
            s->connected = false;
        slots_.clear();
    }

    bool HasSubscribers() const {
        return std::any_of(slots_.begin(), slots_.end(), [](const auto& s) { return s->Live(); });
    }
    std::size_t SubscriberCount() const { return slots_.size(); }

    void Raise(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (auto& slot : snapshot) {
            if (slot->Live()) slot->listener(args...);
        }
        Remove([](const Slot& s) { return s.OwnerDead(); });
    }
    void operator()(Args... args) { Raise(args...); }

private:
    using MethodKey = std::vector<unsigned char>;

    struct Slot {
        std::uint64_t id;
        Listener listener;
        const void* owner;
        MethodKey method;
        std::weak_ptr<bool> ownerAlive;
        bool ownerTracked;
        bool connected = true;

        bool OwnerDead() const {
            if (!ownerTracked) return false;
            auto alive = ownerAlive.lock();
            return !alive || !*alive;
        }
        bool Live() const { return connected && !OwnerDead(); }
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class T>
    static std::shared_ptr<bool> AliveFlagOf(T* owner) {
        if constexpr (requires { owner->AliveFlag(); })
            return owner->AliveFlag();
        else
            return nullptr;
    }

    Connection Add(Listener listener, const void* owner, MethodKey method, std::shared_ptr<bool> alive) {
        auto slot = std::make_shared<Slot>(
            Slot{++nextId_, std::move(listener), owner, std::move(method), alive, alive != nullptr});
        slots_.push_back(slot);
        return Connection{slot->id};
    }

    template <class Pred>
    void Remove(Pred pred) {
        for (auto& s : slots_)
            if (pred(*s)) s->connected = false;
        slots_.erase(
            std::remove_if(slots_.begin(), slots_.end(), [&](const auto& s) { return !s->connected; }),
            slots_.end());
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::uint64_t nextId_ = 0;
};

} // namespace fe
