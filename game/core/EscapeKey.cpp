#include "game/core/EscapeKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace frostova {

void EscapeKey::Add(int layer, fe::Button* close, std::function<bool()> isOpen) {
    auto at =
        std::find_if(panels_.begin(), panels_.end(), [layer](const Panel& p) { return p.layer < layer; });
    panels_.insert(at, Panel{layer, close, std::move(isOpen)});
}

void EscapeKey::Poll() {
    const fe::Input& input = world_.Service<fe::Input>();
    if (input.KeyPressed("Escape") || input.KeyPressed("AC Back")) Press();
}

bool EscapeKey::Press() {
    std::erase_if(panels_, [](const Panel& p) { return !p.close; });
    for (const Panel& panel : panels_) {
        if (!panel.isOpen()) continue;
        // A panel still on its way keeps its button off: the key does what a tap would, nothing.
        fe::Button* close = panel.close.Get();
        if (!close->gameObject()->ActiveInHierarchy() || !close->IsInteractable()) return false;
        close->onClick.Raise();
        return true;
    }
    return false;
}

} // namespace frostova
