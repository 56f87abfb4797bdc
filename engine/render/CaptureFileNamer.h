#pragma once
// Names the image files a screen capture saves: <folder>/<prefix>_<n>.<extension>, n counting up from
// 1 past every file already there and every name it handed out, so a save never replaces an earlier
// photo, even one still being written.

#include <filesystem>
#include <string>
#include <string_view>

namespace fe {

class CaptureFileNamer {
public:
    CaptureFileNamer(std::filesystem::path folder, std::string prefix);

    std::filesystem::path NextPath(std::string_view extension);
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string prefix_;
    int next_ = 1;
};

} // namespace fe
