#pragma once
// Esc (or a phone's back key): closes the topmost open panel by pressing its own close button, so it
// closes exactly as a tap would; with nothing open the key does nothing. Panels add themselves as
// their scene is built, whichever scene comes first; one whose button is gone drops out by itself.
// The common scene's hub reads the key once a frame.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include <functional>
#include <vector>

namespace fe {
class Button;
}

namespace frostova {

class EscapeKey : public fe::WorldService {
public:
    explicit EscapeKey(fe::World& world) : world_(world) {}

    // `close` is pressed while `isOpen` holds; of the open panels, the one with the highest `layer`.
    void Add(int layer, fe::Button* close, std::function<bool()> isOpen);
    // Presses when the key went down this frame.
    void Poll();
    // True when a panel's close button was pressed.
    bool Press();

    // How high the panels lie.
    static constexpr int SettingsLayer = 10, UpgradeLayer = 20, ReferenceLayer = 20, GalleryLayer = 30,
                         GalleryZoomLayer = 40, ConfirmLayer = 50;

private:
    struct Panel {
        int layer;
        fe::Ref<fe::Button> close;
        std::function<bool()> isOpen;
    };
    fe::World& world_;
    std::vector<Panel> panels_; // highest layer first
};

} // namespace frostova
