#pragma once
// The desktop stand-in for a phone's share sheet, minus the SDL calls: find the Pictures folder, copy
// the shared file into its Frostova subfolder under a safe name, and build the clipboard text and
// the file URL handed to the desktop's opener. Nothing here passes input through a shell.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fe {

class DesktopShare {
public:
    // The fixed command that asks for the Pictures folder.
    static std::vector<std::string> PicturesQuery() { return {"xdg-user-dir", "PICTURES"}; }
    // The desktop's opener, the URL its one argument; its exit status tells whether it opened.
    static std::vector<std::string> OpenerCommand(const std::string& url) { return {"xdg-open", url}; }
    // What `xdg-user-dir PICTURES` names when it gives an absolute path other than the home folder
    // (which it answers for an unset folder), else $HOME/Pictures, as the user-dirs defaults have it.
    static std::filesystem::path PicturesFolder();
    static std::filesystem::path PicturesFolderFrom(const std::optional<std::string>& queryOutput,
                                                    const char* home);

    // Letters, digits, '.', '-' and '_' kept, everything else '_'; no leading dot or dash; never empty.
    static std::string SafeFileName(const std::string& name);
    static std::filesystem::path Destination(const std::filesystem::path& source,
                                             const std::filesystem::path& pictures);
    // Copies (atomically) into pictures/Frostova; the copy's path, or nullopt with `error`.
    static std::optional<std::filesystem::path> CopyToPictures(const std::filesystem::path& source,
                                                               const std::filesystem::path& pictures,
                                                               std::string& error);

    // "file://" and the absolute path with every byte outside [A-Za-z0-9/._~-] percent-encoded.
    static std::string FileUrl(const std::filesystem::path& absolutePath);
    static std::string ClipboardText(const std::string& text, const std::string& link);
};

} // namespace fe
