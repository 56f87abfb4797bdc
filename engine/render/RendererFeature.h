#pragma once
// A plug-in of the forward renderer: built once (Create, and again whenever its settings change), it
// queues its passes for every camera while it is active. An inactive feature queues nothing. Switching
// it logs "renderer: feature <name> on" (or "off"), so a run's log shows when each effect ran.

#include "engine/render/RenderingData.h"

#include <string>

namespace fe {

class ForwardRenderer;

class RendererFeature {
public:
    virtual ~RendererFeature() = default;

    std::string name;
    bool IsActive() const { return active_; }
    // Logs only real changes.
    void SetActive(bool active);

    // Builds (or rebuilds) the feature's passes from its settings.
    virtual void Create() = 0;
    // Queues passes for one camera with renderer.EnqueuePass.
    virtual void AddRenderPasses(ForwardRenderer& renderer, const RenderingData& data) = 0;

private:
    bool active_ = true;
};

} // namespace fe
