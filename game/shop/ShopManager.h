#pragma once
// Runs the shop scene. For now: opens the scene (fade out, top bar with the gallery button) and, on
// start, carries the order thumbnail into the common scene and leaves for the gameplay scene. The
// clients, the order event, the cash display and the sky join it later.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class RectTransform;
class Transform;
} // namespace fe

namespace frostova {

class ShopManager : public fe::Component {
public:
    static fe::Ref<ShopManager> instance;

    fe::Ref<fe::Transform> startButton;
    fe::Ref<fe::RectTransform> thumbnailHolder; // the order thumbnail's frame

    // Bound to the start button.
    void OnClickStart();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
};

} // namespace frostova
