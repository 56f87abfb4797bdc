#pragma once
// "Reset progress" from the settings drop-down: a panel asks first; confirmed, every file of the data
// folder (preferences, photos, saves) is moved aside into a dated reset-… folder there, kept, and the
// game starts again in a fresh shop. Sound, haptics and motion settings stay as they were.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <ctime>
#include <string>

namespace fe {
class CanvasGroup;
class Text;
} // namespace fe

namespace frostova {

class ProgressReset : public fe::Component {
public:
    fe::Ref<fe::CanvasGroup> group;
    fe::Ref<fe::Text> message;
    // Build indices: the shop is loaded afresh; the common scene stays.
    int shopScene = -1;
    int commonScene = -1;

    bool IsAsking() const { return asking_; }
    void Ask();
    void OnConfirm();
    void OnCancel();

    // "reset-20261231-024500" for that moment (local time).
    static std::string AsideName(std::time_t when);

protected:
    void Start() override;

private:
    void Show(bool shown);
    bool asking_ = false;
};

} // namespace frostova
