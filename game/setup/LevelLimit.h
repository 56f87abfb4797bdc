#pragma once
// Ends a bounded run (`--levels N`) once N levels have been completed since it started, counted from
// the game manager's played-level count, whatever level the stored progress began at.

#include "engine/core/Component.h"

#include <optional>

namespace frostova {

class LevelLimit : public fe::Component {
public:
    int levels = 1;

    bool Reached() const { return completed_ >= levels; }
    int Completed() const { return completed_; }

protected:
    void Update() override;

private:
    std::optional<int> firstPlayed_;
    int completed_ = 0;
};

} // namespace frostova
