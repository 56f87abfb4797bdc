#pragma once
// The photo's particle effect. It builds one button per effect in the effect row, shows the first
// effect around the cake from the pull-up on, shows the chosen one (prewarmed, so it is full at once)
// and hides the others, and hides them all once the photo has been taken. Its event tells the scoring
// which effect was picked.

#include "game/photo_mode/Effect.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <vector>

namespace frostova {

class EffectItemUI;

class PhotoModeEffectManager : public fe::Component {
public:
    static fe::Ref<PhotoModeEffectManager> instance;

    fe::Event<int> OnEffectSelectEvent; // the effect's index, ordered as EffectType
    std::vector<Effect> effects;        // ordered as EffectType; their objects start hidden
    fe::Prefab effectButtonPrefab;      // one effect button, carrying an EffectItemUI
    fe::Ref<fe::Transform> container;
    std::vector<fe::Ref<EffectItemUI>> _effectItemUis; // in effect order

    void OnEffectSelect(int index);
    void OnPullUp();
    void OnPhotoModeComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Show(const Effect& effect, bool shown);
};

} // namespace frostova
