#pragma once
// Tells the player, once per run, that progress cannot be kept because the data folder cannot be
// written: a banner naming the folder fades in, stays a while and fades out. The game plays on.
// The same banner tells where a share left a photo it could not open.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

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
    static fe::Ref<SaveProblemNotice> instance; // the common scene's

    bool Shown() const { return shown_; }
    // Shows `message` on the banner now.
    void Tell(const std::string& message);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool shown_ = false;
};

} // namespace frostova
