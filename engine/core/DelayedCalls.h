#pragma once
// Method calls scheduled after a delay (Invoke) and cancelled by the same method; a call is dropped
// when its component dies before it is due.

#include "engine/core/Time.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace fe {

class Object;

class DelayedCalls {
public:
    using Key = std::vector<unsigned char>;

    template <class M>
    static Key KeyOf(M method) {
        Key key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void Schedule(const Object* owner, Key key, std::function<void()> call, float seconds);
    void Cancel(const Object* owner, const Key& key);
    void CancelAll(const Object* owner);
    bool IsPending(const Object* owner, const Key& key) const;
    std::size_t Count() const { return calls_.size(); }
    void Tick();
    void Clear() { calls_.clear(); }

private:
    struct Call {
        const Object* owner;
        std::weak_ptr<bool> ownerAlive;
        Key key;
        std::function<void()> call;
        double dueAt;
        long scheduledFrame;
        bool cancelled = false;
    };

    const Clock& clock_;
    std::vector<Call> calls_;
};

} // namespace fe
