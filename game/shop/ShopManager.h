#pragma once
// Runs the shop scene: opens it (fade out, top bar with the gallery button, music, the cash display),
// turns the sky, owns the order event the front client raises, pops in the order thumbnail and the
// start button when the order is placed, counts the cash display down for a purchase, and on start
// carries the thumbnail into the common scene and leaves for the gameplay scene.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace fe {
class Camera;
class GameObject;
class Image;
class Material;
class RectTransform;
class Text;
class Transform;
} // namespace fe

namespace frostova {

class ClientEntity;

class ShopManager : public fe::Component {
public:
    static fe::Ref<ShopManager> instance;

    fe::Ref<fe::Camera> MainCamera;
    fe::Ref<fe::Transform> startButton;
    fe::Ref<fe::Text> moneyText;
    fe::Ref<fe::RectTransform> thumbnailHolder; // the order thumbnail's frame
    fe::Ref<fe::Image> thumbnailImg;
    fe::Ref<fe::GameObject> thumbnailArrow; // a child of the frame
    std::shared_ptr<fe::Material> skyMat;
    fe::Event<ClientEntity*> OnOrderPlacedEvent;
    float skyRotAmount = 0.0f;

    // Shows the order picture (a name in the sprite library) in the frame, popping it in.
    void SetupOrderThumbnail(const std::string& _sprite);
    // Counts the cash display from the balance down by `amount`; called before the debit.
    void ReduceMoneyText(int amount);
    // Bound to the start button.
    void OnClickStart();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnOrderPlace(ClientEntity* ce);
    void PulseStartButton();
};

} // namespace frostova
