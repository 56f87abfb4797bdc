/*
 * Matches wildcard patterns by recursion and lists the files whose relative path fits. Each call
 * of Matches settles the front of the pattern and passes on the rest; the path must be used up
 * when the pattern ends.
 */
#include "game/setup/FileGlob.h"

#include <algorithm>
#include <system_error>

namespace frostova {

bool FileGlob::Matches(std::string_view pattern, std::string_view path) {
    if (pattern.empty()) return path.empty();
    if (pattern.starts_with("**")) {
        std::string_view rest = pattern.substr(2);
        // "**/" may stand for no folder at all.
        if (rest.starts_with('/') && Matches(rest.substr(1), path)) return true;
        for (std::size_t i = 0; i <= path.size(); ++i)
            if (Matches(rest, path.substr(i))) return true;
        return false;
    }
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= path.size(); ++i) {
            if (Matches(pattern.substr(1), path.substr(i))) return true;
            if (i < path.size() && path[i] == '/') break;
        }
        return false;
    }
    if (path.empty()) return false;
    if (pattern.front() == '?' ? path.front() == '/' : pattern.front() != path.front()) return false;
    return Matches(pattern.substr(1), path.substr(1));
}

std::vector<std::string> FileGlob::FindUnder(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<std::string> found;
    std::error_code error;
    // Errors are returned in the code, not thrown: a folder that doesn't exist gives an empty
    // list.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string relative = std::filesystem::relative(it->path(), folder, error).generic_string();
        if (Matches(pattern, relative)) found.push_back(std::move(relative));
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace frostova
