#pragma once
// The level's topping: hovers beside the cake until the start, punches when the sticker stage opens
// and hands over to the cake, which carries it on. Switched off when photo mode ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class Transform;
}

namespace frostova {

class StickerEntity : public fe::Component {
public:
    int index = 0;                 // its number: staggers the bob and the lift, and goes to the cake
    fe::Ref<fe::Transform> holder; // the visible body; it bobs

    void ToggleVisual(bool state);
    void Bob();
    void Hide();
    void OnSelect();
    void OnPhotoModeComplete();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StopAnimations(fe::Transform* target, bool complete);
};

} // namespace frostova
