/*
 * Switches a feature on or off and ignores calls that change nothing.
 */
#include "engine/render/RendererFeature.h"

#include "engine/core/Log.h"

namespace fe {

void RendererFeature::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Log::Info("renderer: feature {} {}", name, active ? "on" : "off");
}

} // namespace fe
