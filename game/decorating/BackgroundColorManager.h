#pragma once
// The photo backdrop's colour choice. For now only its instance and the event that tells the scoring
// which colour was picked; the colour buttons and the backdrop come in here later.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace frostova {

class BackgroundColorManager : public fe::Component {
public:
    static fe::Ref<BackgroundColorManager> instance;

    fe::Event<int> OnBGColorSelectEvent; // the colour's index in the BackgroundColors catalogue

protected:
    void Awake() override;
};

} // namespace frostova
