/*
 * A new sheet records its requests until Install replaces the back end.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/platform/RecordingShareSheet.h"

namespace fe {

ShareSheet::ShareSheet(World&) : backend_(std::make_unique<RecordingShareSheet>()) {}

} // namespace fe
