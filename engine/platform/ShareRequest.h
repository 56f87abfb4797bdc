#pragma once
// One share through the platform share sheet: a file with a subject, a text and a link, and the
// callback that hears how it went (result and the app the player picked), on the main thread.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fe {

enum class ShareResult { Shared, Cancelled, Failed };

constexpr std::string_view ShareResultName(ShareResult result) {
    switch (result) {
    case ShareResult::Shared:
        return "Shared";
    case ShareResult::Cancelled:
        return "Cancelled";
    case ShareResult::Failed:
        return "Failed";
    }
    return "Unknown";
}

struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    std::string link;
    std::function<void(ShareResult result, const std::string& targetApp)> onResult;
};

} // namespace fe
