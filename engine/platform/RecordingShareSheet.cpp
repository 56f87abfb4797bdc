/*
 * Keeps shares in a list and answers them oldest first through a queue of indices.
 */
#include "engine/platform/RecordingShareSheet.h"

namespace fe {

void RecordingShareSheet::Share(ShareRequest request) {
    waiting_.push_back(requests.size());
    requests.push_back(std::move(request));
}

bool RecordingShareSheet::Respond(ShareResult result, const std::string& targetApp) {
    if (waiting_.empty()) return false;
    auto callback = std::move(requests[waiting_.front()].onResult);
    // Popped before the callback runs, since that callback may share or respond again.
    waiting_.pop_front();
    if (callback) callback(result, targetApp);
    return true;
}

} // namespace fe
