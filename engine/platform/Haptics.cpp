#include "engine/platform/Haptics.h"

#include "engine/platform/RecordingHaptics.h"

namespace fe {

Haptics::Haptics(World&) : backend_(std::make_unique<RecordingHaptics>()) {}

void Haptics::Play(HapticKind kind) {
    if (enabled_) backend_->Play(kind);
}

void Haptics::StopAll() {
    backend_->StopAll();
}

void Haptics::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) backend_->StopAll(); // switching off also ends a pulse in progress
    enabled_ = enabled;
}

} // namespace fe
