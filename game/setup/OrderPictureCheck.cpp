/*
 * Walks the levels of the master data and notes each one whose picture name is empty or whose
 * picture path holds no regular file, then either hands back the whole list or throws one error
 * that sums it up.
 */
#include "game/setup/OrderPictureCheck.h"

#include "game/content/orders/OrderPicture.h"
#include "game/core/LevelDataError.h"

#include <system_error>

namespace frostova {

std::vector<LevelDataProblem> OrderPictureCheck::Run(const LevelDataContainer& master,
                                                     const std::filesystem::path& uiFolder) {
    std::vector<LevelDataProblem> problems;
    for (std::size_t i = 0; i < master.LevelData.size(); ++i) {
        const LevelData& level = master.LevelData[i];
        // For the third level this grows into LevelData[2] (Harbour).TargetThumbnail; a level
        // without a name keeps just its index.
        std::string entry = "LevelData[" + std::to_string(i) + "]";
        if (!level.name.empty()) entry += " (" + level.name + ")";
        entry += ".TargetThumbnail";
        if (level.TargetThumbnail.empty()) {
            problems.push_back({entry, "is empty, expected the name of the order picture"});
            continue;
        }
        // With an error code the lookup returns false instead of throwing, so an unreadable path
        // is listed and the walk goes on.
        std::error_code error;
        std::filesystem::path picture = OrderPicture::PathIn(uiFolder, level);
        if (!std::filesystem::is_regular_file(picture, error))
            problems.push_back({entry, "'" + level.TargetThumbnail + "' has no picture at " +
                                           picture.string() + " (frostova-data bake draws it)"});
    }
    return problems;
}

void OrderPictureCheck::Refuse(const LevelDataContainer& master, const std::filesystem::path& uiFolder,
                               const std::string& file) {
    auto problems = Run(master, uiFolder);
    if (problems.empty()) return;
    // Three problems give the first one's message plus (and 2 more).
    std::string expected = problems.front().message;
    if (problems.size() > 1) expected += " (and " + std::to_string(problems.size() - 1) + " more)";
    throw LevelDataError(file, problems.front().entry, expected);
}

} // namespace frostova
