#pragma once
// The world's tween driver: steps every running tween and sequence once a frame in the animation
// phase (after routines and delayed calls), and kills them by handle, target, id or all at once.
// Tweens made during a frame first move in that frame's animation phase; ones made from a tween's
// callback first move in the next. Ended tweens are dropped after the frame's pass, so killing from
// inside a callback is safe.

#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace fe {

class Object;

class TweenManager final : public WorldService {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager (created on first use).
    static TweenManager& Current() { return World::Current().Service<TweenManager>(); }

    // Any value through a getter and setter: float, int, glm::vec2/3/4 (colours), glm::quat.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // Starts driving an animator built elsewhere (punches, jumps, your own kinds).
    Tween Add(std::shared_ptr<TweenCore> core);
    Sequence CreateSequence();

    void Update(float deltaTime);

    // Each returns how many running tweens it ended.
    int KillTarget(const Object* target, bool complete = false);
    int KillId(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);

    // Top-level tweens and sequences still running (steps inside sequences are not counted).
    int ActiveCount() const;
    bool IsTweening(const Object* target) const;
    // Like IsTweening, but a tween looping forever (a pulse) does not count: it never ends by itself.
    bool IsTweeningFinitely(const Object* target) const;

    // Off: a tween or sequence looping forever (a pulse, a bob) ends before its next step, its target
    // left where it was; for players who asked for less motion. Finite tweens play as ever.
    void SetEndlessLoops(bool play) { endlessLoops_ = play; }
    bool EndlessLoops() const { return endlessLoops_; }

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Register(std::shared_ptr<TweenCore> core);
    void Sweep();

    World& world_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<TweenCore>> active_;
    // Made while a pass runs; joins `active_` when it ends.
    std::vector<std::shared_ptr<TweenCore>> pending_;
    int passDepth_ = 0;
    bool endlessLoops_ = true;
};

} // namespace fe
