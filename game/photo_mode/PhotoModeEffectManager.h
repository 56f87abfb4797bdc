#pragma once
// The photo's particle effect choice. For now only its instance and the event that tells the scoring
// which effect was picked; the effect buttons and particles come in here later.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace frostova {

class PhotoModeEffectManager : public fe::Component {
public:
    static fe::Ref<PhotoModeEffectManager> instance;

    fe::Event<int> OnEffectSelectEvent; // the effect's index, ordered as EffectType

protected:
    void Awake() override;
};

} // namespace frostova
