#pragma once
// One entry of the photo gallery: a saved photo's id, its stored like count and its file's path.

#include <string>

namespace frostova {

struct PhotoData {
    int PhotoId = 0;
    int Likes = 0;
    std::string PhotoPath;
};

} // namespace frostova
