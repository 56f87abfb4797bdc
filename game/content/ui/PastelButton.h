#pragma once
// The game's push button: a rounded pink sliced sprite, a centred white label with a soft shadow, and
// the punch when pressed. The label is sized from the button's height.

#include "engine/ui/UiBuild.h"

#include <string>

namespace fe {
class Button;
}

namespace frostova {

class PastelButton {
public:
    static fe::Button* Build(fe::World& world, const std::string& name, fe::Transform* parent,
                             const std::string& label, const fe::ui::Placement& placement);
};

} // namespace frostova
