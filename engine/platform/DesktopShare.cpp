#include "engine/platform/DesktopShare.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Subprocess.h"

#include <cstdlib>

namespace fe {

std::filesystem::path DesktopShare::PicturesFolder() {
    std::string error;
    return PicturesFolderFrom(Subprocess::Capture(PicturesQuery(), error), std::getenv("HOME"));
}

std::filesystem::path DesktopShare::PicturesFolderFrom(const std::optional<std::string>& queryOutput,
                                                       const char* home) {
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    if (queryOutput) {
        std::string line = queryOutput->substr(0, queryOutput->find('\n'));
        std::filesystem::path named = std::filesystem::path(line).lexically_normal();
        // A folder set to the home folder itself means "not set": never litter the home folder.
        bool isHome = (named / "").lexically_normal() == (base / "").lexically_normal();
        if (named.is_absolute() && !isHome) return named;
    }
    return base / "Pictures";
}

std::string DesktopShare::SafeFileName(const std::string& name) {
    std::string safe;
    // Works on bytes, so a two-byte UTF-8 letter becomes two underscores.
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        safe += plain ? static_cast<char>(c) : '_';
    }
    // Leading dots and dashes go, so the copy is neither hidden nor read as a command option: ".-a
    // b.png" becomes "a_b.png".
    std::size_t firstVisible = safe.find_first_not_of(".-");
    safe = firstVisible == std::string::npos ? "" : safe.substr(firstVisible);
    return safe.empty() ? "shared-file" : safe;
}

std::filesystem::path DesktopShare::Destination(const std::filesystem::path& source,
                                                const std::filesystem::path& pictures) {
    // Only the last path component is used, so files of the same name from different folders share
    // one destination and the later copy replaces the earlier.
    return pictures / "Frostova" / SafeFileName(source.filename().string());
}

std::optional<std::filesystem::path> DesktopShare::CopyToPictures(const std::filesystem::path& source,
                                                                  const std::filesystem::path& pictures,
                                                                  std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) {
        error = source.string() + " is not a file";
        return std::nullopt;
    }
    auto contents = AtomicFile::Read(source);
    if (!contents) {
        error = source.string() + " cannot be read";
        return std::nullopt;
    }
    auto destination = Destination(source, pictures);
    // No error string is passed, so the detailed reason goes to the log while the caller gets the
    // short message.
    if (!AtomicFile::Write(destination, *contents)) {
        error = destination.string() + " cannot be written";
        return std::nullopt;
    }
    return destination;
}

std::string DesktopShare::FileUrl(const std::filesystem::path& absolutePath) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The unsigned type matters for the table lookup: a byte above 127 would otherwise be negative
    // where char is signed. A space, 0x20, becomes %20 from its high and low four bits.
    for (unsigned char c : absolutePath.string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '_' || c == '~' || c == '-';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string DesktopShare::ClipboardText(const std::string& text, const std::string& link) {
    // The line break appears only between two non-empty parts.
    if (text.empty()) return link;
    if (link.empty()) return text;
    return text + "\n" + link;
}

} // namespace fe
