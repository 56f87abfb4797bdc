#pragma once
// The results screen of the gameplay scene. For now only its next button, which advances the level and
// returns to the shop; it shows when photo mode ends.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace fe {
class Transform;
struct Sprite;
} // namespace fe

namespace frostova {

class UIGameEnd : public fe::Component {
public:
    static fe::Ref<UIGameEnd> instance;

    fe::Ref<fe::Transform> nextBtnTransform;

    void SetupGameEndScreen();
    // The square photo from photo mode's capture, shown on the results screen.
    void SetScreenShotImage(std::shared_ptr<fe::Sprite> sprite);
    // Bound to the next button.
    void OnClickNext();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<fe::Sprite> screenShot_;
};

} // namespace frostova
