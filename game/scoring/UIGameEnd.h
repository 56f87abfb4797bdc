#pragma once
// The results screen of the gameplay scene. For now only its next button, which advances the level and
// returns to the shop. Until the decorating stages and photo mode exist, the level ends as soon as it
// starts: the button shows when the game-start event is raised.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class Transform;
}

namespace frostova {

class UIGameEnd : public fe::Component {
public:
    static fe::Ref<UIGameEnd> instance;

    fe::Ref<fe::Transform> nextBtnTransform;

    void SetupGameEndScreen();
    // Bound to the next button.
    void OnClickNext();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
};

} // namespace frostova
