#pragma once
// The gameplay scene's heads-up display. For now only its main menu's start button: the tap starts the
// level and opens the sticker stage. The cream, glitter and pull-up panels join it later.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class RectTransform;
}

namespace frostova {

class UIManager : public fe::Component {
public:
    static fe::Ref<UIManager> instance;

    fe::Ref<fe::RectTransform> startButtonRect; // its parent object is the start button's container

    // Bound to the start button.
    void OnClickStart();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;

private:
    void ShowTargetReference();
};

} // namespace frostova
