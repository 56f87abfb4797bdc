#pragma once
// Once per run, on a shop visit with a saved photo: opens the gallery, zooms the newest photo (the
// list is scrolled first if its tile is out of view), flies it back with the zoom's back button and
// closes the gallery.

#include "game/setup/autoplay/AutoplayRule.h"

namespace frostova {

class GalleryRule : public AutoplayRule {
public:
    std::optional<AutoplayMove> Next(AutoplayContext& context) override;
    void Made(const AutoplayMove& move, AutoplayContext& context) override;

private:
    enum class Step { Open, Zoom, ZoomBack, Close, Done };
    static bool HasSavedPhoto();
    // The newest tile's photo button by its index among those in view, or a drag bringing it into view.
    static std::optional<AutoplayMove> ZoomNewest(AutoplayContext& context);

    Step step_ = Step::Open;
};

} // namespace frostova
