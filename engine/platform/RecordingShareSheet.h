#pragma once
// A share back end for tests and headless runs: keeps each request until the test answers it.

#include "engine/platform/ShareBackend.h"

#include <deque>
#include <vector>

namespace fe {

class RecordingShareSheet : public ShareBackend {
public:
    void Share(ShareRequest request) override;

    // Answers the oldest unanswered request; false when none waits.
    bool Respond(ShareResult result, const std::string& targetApp);

    std::vector<ShareRequest> requests; // every request, in order (callbacks moved out when answered)

private:
    std::deque<std::size_t> waiting_;
};

} // namespace fe
