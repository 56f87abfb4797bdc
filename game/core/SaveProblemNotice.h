#pragma once
// Tells the player, once per run, that progress cannot be kept because the data folder cannot be
// written: a banner naming the folder fades in, stays a while and fades out. The game plays on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace fe {
class CanvasGroup;
class Text;
} // namespace fe

namespace frostova {

class SaveProblemNotice : public fe::Component {
public:
    fe::Ref<fe::CanvasGroup> group;
    fe::Ref<fe::Text> label;
    float shownFor = 6.0f;

    bool Shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool shown_ = false;
};

} // namespace frostova
