#pragma once
// The piping bag over one mould. It shows only while the cake pours into its mould, popping in when the
// cake turns to it and shrinking away when the cake moves on or the creams are done, so a tiered cake
// never shows a bag per tier. When a pour stops, the stream left under its nozzle runs down into the
// mould instead of hanging there in the next cream's colour.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class Transform;
} // namespace fe

namespace frostova {

class Case;

class PipingBag : public fe::Component {
public:
    fe::Ref<Case> mould;
    fe::Ref<fe::Transform> bag;        // the bag and its nozzle, scaled in and out
    fe::Ref<fe::Transform> streamFoot; // the stream's parent at its foot: flattened, the stream runs dry

    bool Shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Wanted() const;
    bool Flowing() const;
    void Show(bool state);
    void Flow(bool state);
    void OnCreamsDone() { creamsDone_ = true; }

    bool shown_ = false;
    bool flowing_ = false;
    bool creamsDone_ = false;
};

} // namespace frostova
