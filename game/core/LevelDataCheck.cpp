#include "game/core/LevelDataCheck.h"

#include <algorithm>
#include <map>

namespace frostova {

namespace {

constexpr std::size_t kMinimumClients = 3;

// Linear search by equality; an empty list contains nothing.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives the prefix for a level's messages: index 2 with the name Rose becomes "LevelData[2]
// (Rose)", and an unnamed level is just "LevelData[2]".
std::string LevelEntry(const LevelData& level, std::size_t index) {
    std::string entry = "LevelData[" + std::to_string(index) + "]";
    if (!level.name.empty()) entry += " (" + level.name + ")";
    return entry;
}

class Checker {
public:
    explicit Checker(const LevelDataContainer& c) : c_(c) {}

    std::vector<LevelDataProblem> Run() {
        Catalogues();
        // A second level of a name would be reported and pictured as the first.
        Unique(
            c_.LevelData, [](const LevelData& l) { return l.name; },
            [this](std::size_t i) { return LevelEntry(c_.LevelData[i], i); });
        for (std::size_t i = 0; i < c_.LevelData.size(); ++i)
            Level(c_.LevelData[i], LevelEntry(c_.LevelData[i], i));
        return std::move(problems_);
    }

private:
    void Report(std::string entry, std::string message) {
        problems_.push_back({std::move(entry), std::move(message)});
    }

    void Catalogues() {
        for (std::size_t p = 0; p < c_.CreamOptions.size(); ++p) {
            auto& cream = c_.CreamOptions[p];
            std::string entry = "CreamOptions[" + std::to_string(p) + "]";
            if (static_cast<std::size_t>(cream.CreamType) != p)
                Report(entry, "holds " + EnumName(cream.CreamType) + "; position " + std::to_string(p) +
                                  " must hold " + EnumName(static_cast<IngredientType>(p)));
            if (cream._name != EnumName(cream.CreamType))
                Report(entry + "._name",
                       "is '" + cream._name + "', expected '" + EnumName(cream.CreamType) + "' (run update)");
        }
        for (std::size_t p = 0; p < c_.GlitterOptions.size(); ++p) {
            auto& glitter = c_.GlitterOptions[p];
            std::string entry = "GlitterOptions[" + std::to_string(p) + "]";
            if (static_cast<std::size_t>(glitter.GlitterType) != p)
                Report(entry, "holds " + EnumName(glitter.GlitterType) + "; position " + std::to_string(p) +
                                  " must hold " + EnumName(static_cast<IngredientType>(p)));
            if (glitter._name != EnumName(glitter.GlitterType))
                Report(entry + "._name", "is '" + glitter._name + "', expected '" +
                                             EnumName(glitter.GlitterType) + "' (run update)");
        }
        if (c_.BackgroundColors.size() != static_cast<std::size_t>(EnumCount<BackgroundColorType>()))
            Report("BackgroundColors", "has " + std::to_string(c_.BackgroundColors.size()) +
                                           " entries, expected one per background colour (" +
                                           EnumNameList<BackgroundColorType>() + ")");
        // The shop's queue holds two clients and draws a third unlike both after every level.
        Unique(
            c_.cakePrefabs, [](const CakeModel& m) { return m.name; },
            [](std::size_t i) { return "cakePrefabs[" + std::to_string(i) + "]"; });
        if (c_.ClientPrefabs.size() < kMinimumClients)
            Report("ClientPrefabs", "has " + std::to_string(c_.ClientPrefabs.size()) +
                                        " client(s), expected at least " + std::to_string(kMinimumClients) +
                                        " (a queue of two and a newcomer unlike both)");
    }

    // Entries are found by name: a second one of a name is never reached.
    template <class T, class NameOf, class EntryOf>
    void Unique(const std::vector<T>& list, NameOf nameOf, EntryOf entryOf) {
        std::map<std::string, std::size_t> first;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string name = nameOf(list[i]);
            if (name.empty()) continue;
            auto [at, isNew] = first.emplace(name, i);
            if (!isNew)
                Report(entryOf(i) + ".name", entryOf(at->second) + " already has the name '" + name + "'");
        }
    }

    // The offered type must have its catalogue entry at its own position.
    void Offered(const std::string& entry, IngredientType type, bool cream) {
        auto p = static_cast<std::size_t>(type);
        // The bounds test comes first in each branch, so a type beyond the end of the catalogue is
        // reported without being used as an index.
        bool ok = cream ? p < c_.CreamOptions.size() && c_.CreamOptions[p].CreamType == type
                        : p < c_.GlitterOptions.size() && c_.GlitterOptions[p].GlitterType == type;
        if (!ok)
            Report(entry, "offers " + EnumName(type) + " but " + (cream ? "CreamOptions" : "GlitterOptions") +
                              "[" + std::to_string(p) + "] is not its entry");
    }

    void Level(const LevelData& level, const std::string& entry) {
        // Compares addresses, so levels copied into another container fail until their pointer is
        // set to the new one.
        if (level.MasterDataContainer != &c_) Report(entry, "belongs to another container");
        const CakeModel* model = c_.FindCake(level.cake);
        // The three branches go from no model, to a model without a cake item, to the checks that
        // need the item. One cause therefore does not bring on follow-up reports about layers or
        // glitter.
        if (!model) {
            Report(entry + ".cake", "'" + level.cake + "' is not in cakePrefabs");
        } else if (!model->cakeItem) {
            Report(entry + ".cake", "'" + level.cake + "' carries no CakeItem");
        } else {
            const CakeItemData& item = *model->cakeItem;
            auto layers = static_cast<std::size_t>(item.LayerCount);
            // Offering more creams than layers is fine: for 3 layers, 4 creams pass and 2 are
            // reported.
            if (level.CreamOptions.size() < layers)
                Report(entry + ".CreamOptions", "offers " + std::to_string(level.CreamOptions.size()) +
                                                    " creams but the cake has " + std::to_string(layers) +
                                                    " layers");
            // Unlike the offer, the answers must match the layer count exactly, one per layer.
            if (level.correctCreams.size() != layers)
                Report(entry + ".correctCreams", "has " + std::to_string(level.correctCreams.size()) +
                                                     " entries, expected " + std::to_string(layers) +
                                                     " (the cake's LayerCount; run update)");
            if (level.hasGlitters && !item.canHaveGlitter)
                Report(entry + ".hasGlitters", "is true but the cake cannot have glitter (run update)");
            if (level.hasDress && item.Decorations.empty())
                Report(entry + ".hasDress", "is true but the cake has no decorations (run update)");
        }
        // An empty name is left to the next check, so it gives one message, not two.
        if (!level.StickerItem.empty() && !Contains(c_.stickerPrefabs, level.StickerItem))
            Report(entry + ".StickerItem", "'" + level.StickerItem + "' is not in stickerPrefabs");
        if (level.StickerItem.empty()) Report(entry + ".StickerItem", "is empty, expected a sticker model");
        // There is no separate test for an empty name here; it is reported like any other name
        // that is not in the list.
        if (!Contains(c_.backgroundMaterials, level.BackgroundMaterial))
            Report(entry + ".BackgroundMaterial",
                   "'" + level.BackgroundMaterial + "' is not in backgroundMaterials");
        if (level.hasDress && level.DessPrefab.empty())
            Report(entry + ".DessPrefab", "is empty but the level shows a dress");
        // Stands outside the cake branches, so it also applies when the cake was not found.
        if (level.CreamOptions.empty())
            Report(entry + ".CreamOptions", "is empty, expected at least one cream");
        for (std::size_t i = 0; i < level.CreamOptions.size(); ++i)
            Offered(entry + ".CreamOptions[" + std::to_string(i) + "]", level.CreamOptions[i], true);
        // Each answer is checked on its own, so the same cream may serve several layers. This also
        // catches the Blue that UpdateData puts in unfilled positions when Blue is not on offer.
        for (std::size_t i = 0; i < level.correctCreams.size(); ++i)
            if (!Contains(level.CreamOptions, level.correctCreams[i]))
                Report(entry + ".correctCreams[" + std::to_string(i) + "]",
                       EnumName(level.correctCreams[i]) + " is not among the offered creams");
        // Without a glitter stage the glitter options and answer are ignored, whatever they hold.
        if (level.hasGlitters) {
            if (level.GlitterOptions.empty())
                Report(entry + ".GlitterOptions", "is empty but the level has a glitter stage");
            for (std::size_t i = 0; i < level.GlitterOptions.size(); ++i)
                Offered(entry + ".GlitterOptions[" + std::to_string(i) + "]", level.GlitterOptions[i], false);
            // Skipped for an empty offer, which has already been reported above.
            if (!level.GlitterOptions.empty() && !Contains(level.GlitterOptions, level.correctGlitter))
                Report(entry + ".correctGlitter",
                       EnumName(level.correctGlitter) + " is not among the offered glitters");
        }
    }

    const LevelDataContainer& c_;
    std::vector<LevelDataProblem> problems_;
};

} // namespace

std::vector<LevelDataProblem> LevelDataCheck::Run(const LevelDataContainer& container) {
    return Checker(container).Run();
}

// Writes one line per problem, such as "LevelData[0].CreamOptions: is empty, expected at least one
// cream". No problems gives an empty string.
std::string LevelDataCheck::Describe(const std::vector<LevelDataProblem>& problems) {
    std::string text;
    for (auto& p : problems)
        text += p.entry + ": " + p.message + "\n";
    return text;
}

} // namespace frostova
