#pragma once
// The star row of the results screen: the filled stars wait at scale 0 and the earned ones pop in
// one after another, each with a sparkle.

#include "game/scoring/UIStar.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace fe {
class ParticleSystem;
}

namespace frostova {

class UIStarPanel : public fe::Component {
public:
    std::vector<UIStar> m_StarList; // in display order
    // Optional, one per star: a sparkle as the star lands.
    std::vector<fe::Ref<fe::ParticleSystem>> sparkles;

    // Pops in the first `starCount` stars, 0.1 s apart; nothing for 0 or less.
    void Show(int starCount);

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace frostova
