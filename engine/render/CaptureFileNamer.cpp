/*
 * Finds the next free capture name by counting upwards from the last number tried.
 */
#include "engine/render/CaptureFileNamer.h"

#include <system_error>

namespace fe {

CaptureFileNamer::CaptureFileNamer(std::filesystem::path folder, std::string prefix)
    : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

std::filesystem::path CaptureFileNamer::NextPath(std::string_view extension) {
    std::error_code error;
    for (;; ++next_) {
        std::filesystem::path path =
            folder_ / (prefix_ + "_" + std::to_string(next_) + "." + std::string(extension));
        if (!std::filesystem::exists(path, error)) {
            // The return skips the loop's own increment, so the number is used up here, before any
            // file exists under it. With 1 and 2 on disk, 3 is returned and the next search starts
            // at 4.
            ++next_;
            return path;
        }
    }
}

} // namespace fe
