#pragma once
// One share through the platform share sheet: a file with a subject, a text and a link, and the
// callback that hears how it went, on the main thread: the app the player picked when Shared; when
// Failed after the file was kept somewhere (a copy nothing could open), where that copy is.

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
    std::function<void(ShareResult result, const std::string& targetAppOrCopy)> onResult;
};

} // namespace fe
