#pragma once
// The photo set's colour: one swatch per catalogue colour in the background tab, the ground and wall
// materials recoloured on a click (shared materials, so every gameplay scene starts by putting them
// back to colour 0), exactly one swatch framed, and the picked index told to the scoring.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace fe {
class Material;
}

namespace frostova {

class BackgroundColorItemUI;

class BackgroundColorManager : public fe::Component {
public:
    static fe::Ref<BackgroundColorManager> instance;
    static constexpr float ColorDuration = 0.5f;

    fe::Prefab itemUIPrefab; // one swatch, carrying a BackgroundColorItemUI
    fe::Ref<fe::Transform> container;
    fe::Event<int> OnBGColorSelectEvent; // the colour's index in the BackgroundColors catalogue
    std::shared_ptr<fe::Material> groundMaterial;
    std::shared_ptr<fe::Material> wallMaterial;
    std::vector<fe::Ref<BackgroundColorItemUI>> bgItems; // in catalogue order

    void ChangeEnvironmentColor(int index);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Kills the material's running colour tween first, so a quick second pick starts from the colour
    // reached instead of fighting the first.
    static void Recolour(fe::Tween& running, const std::shared_ptr<fe::Material>& material, glm::vec4 colour,
                         const fe::Object* owner);

    fe::Tween groundTween_, wallTween_;
};

} // namespace frostova
