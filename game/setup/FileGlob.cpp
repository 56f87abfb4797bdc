#include "game/setup/FileGlob.h"

#include <algorithm>
#include <system_error>

namespace frostova {

namespace {

enum class Kind { Char, Any, Star, AnyDepth, AnyFolders };

struct Token {
    Kind kind;
    char c = 0;
};

// `**` before a '/' may also stand for no folder at all ("**/" is "" or anything ending in '/');
// a run of stars is one token, so a pattern of a million stars costs no more than one.
std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 2, "**") == 0) {
            i += 2;
            Kind kind = Kind::AnyDepth;
            if (i < pattern.size() && pattern[i] == '/') {
                kind = Kind::AnyFolders;
                ++i;
            }
            bool merges = kind == Kind::AnyDepth && !tokens.empty() &&
                          (tokens.back().kind == Kind::Star || tokens.back().kind == Kind::AnyDepth);
            if (merges)
                tokens.back().kind = Kind::AnyDepth;
            else
                tokens.push_back({kind});
        } else if (pattern[i] == '*') {
            ++i;
            bool merges =
                !tokens.empty() && (tokens.back().kind == Kind::Star || tokens.back().kind == Kind::AnyDepth);
            if (!merges) tokens.push_back({Kind::Star});
        } else {
            tokens.push_back(pattern[i] == '?' ? Token{Kind::Any} : Token{Kind::Char, pattern[i]});
            ++i;
        }
    }
    return tokens;
}

bool MayBeEmpty(Kind kind) {
    return kind == Kind::Star || kind == Kind::AnyDepth || kind == Kind::AnyFolders;
}

} // namespace

// Every place in the pattern the path so far can have reached, stepped one character at a time:
// time grows with pattern length times path length, and nothing recurses.
bool FileGlob::Matches(std::string_view pattern, std::string_view path) {
    const std::vector<Token> tokens = Tokens(pattern);
    const std::size_t end = tokens.size();
    std::vector<char> at(end + 1, 0), next(end + 1, 0);
    auto close = [&](std::vector<char>& states) {
        for (std::size_t p = 0; p < end; ++p)
            if (states[p] && MayBeEmpty(tokens[p].kind)) states[p + 1] = 1;
    };
    at[0] = 1;
    close(at);
    for (char c : path) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t p = 0; p < end; ++p) {
            if (!at[p]) continue;
            const Token& t = tokens[p];
            bool stays =
                t.kind == Kind::AnyDepth || t.kind == Kind::AnyFolders || (t.kind == Kind::Star && c != '/');
            bool moves = (t.kind == Kind::Char && t.c == c) || (t.kind == Kind::Any && c != '/') ||
                         (t.kind == Kind::AnyFolders && c == '/');
            if (stays) next[p] = 1;
            if (moves) next[p + 1] = 1;
            any = any || stays || moves;
        }
        if (!any) return false;
        close(next);
        at.swap(next);
    }
    return at[end] != 0;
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
