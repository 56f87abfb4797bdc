#include "game/setup/ContentCheck.h"

#include "game/content/decorating/DressPart.h"
#include "game/content/models/characters/ClientLooks.h"
#include "game/content/models/toppings/Toppings.h"

#include <algorithm>
#include <functional>

namespace frostova {

namespace {

// The pieces the cake models are made with; each only tells that its cake can wear a dress.
constexpr const char* kDecorations[] = {"DomeFrill",   "DrumLace",  "TowerRibbon",
                                        "TowerPearls", "ConeSkirt", "CapsuleBow"};

bool IsClient(const std::string& name) {
    const auto& looks = ClientLooks::All();
    return std::any_of(looks.begin(), looks.end(), [&](const ClientLook& l) { return l.name == name; });
}

bool IsDecoration(const std::string& name) {
    return std::find(std::begin(kDecorations), std::end(kDecorations), name) != std::end(kDecorations);
}

std::string Indexed(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

class Checker {
public:
    explicit Checker(const LevelDataContainer& master) : m_(master) {}

    std::vector<LevelDataProblem> Run() {
        for (std::size_t i = 0; i < m_.ClientPrefabs.size(); ++i)
            Known(Indexed("ClientPrefabs", i), m_.ClientPrefabs[i], "client", IsClient);
        for (std::size_t i = 0; i < m_.stickerPrefabs.size(); ++i)
            Known(Indexed("stickerPrefabs", i), m_.stickerPrefabs[i], "sticker", Toppings::Knows);
        for (std::size_t c = 0; c < m_.cakePrefabs.size(); ++c) {
            const CakeModel& cake = m_.cakePrefabs[c];
            if (!cake.cakeItem) continue;
            for (std::size_t i = 0; i < cake.cakeItem->Decorations.size(); ++i)
                Known(Indexed(Indexed("cakePrefabs", c) + ".CakeItem.Decorations", i),
                      cake.cakeItem->Decorations[i], "decoration", IsDecoration);
        }
        for (std::size_t i = 0; i < m_.LevelData.size(); ++i) {
            const LevelData& level = m_.LevelData[i];
            std::string entry = Indexed("LevelData", i) + (level.name.empty() ? "" : " (" + level.name + ")");
            if (!level.DessPrefab.empty())
                Known(entry + ".DessPrefab", level.DessPrefab, "dress", DressPart::Knows);
        }
        // The HUD, the scripts and the autoplay find a button by its type's name.
        for (std::size_t i = 0; i < m_.CreamOptions.size(); ++i) {
            const auto& cream = m_.CreamOptions[i];
            Named(Indexed("CreamOptions", i) + ".creamButton", cream.creamButton,
                  "CreamButton" + EnumName(cream.CreamType));
        }
        for (std::size_t i = 0; i < m_.GlitterOptions.size(); ++i) {
            const auto& glitter = m_.GlitterOptions[i];
            Named(Indexed("GlitterOptions", i) + ".glitterButton", glitter.glitterButton,
                  "GlitterButton" + EnumName(glitter.GlitterType));
        }
        return std::move(problems_);
    }

private:
    void Known(const std::string& entry, const std::string& name, const char* kind,
               const std::function<bool(const std::string&)>& knows) {
        if (!knows(name)) problems_.push_back({entry, "'" + name + "' is no " + kind + " the game has"});
    }
    void Named(const std::string& entry, const std::string& name, const std::string& expected) {
        if (name != expected) problems_.push_back({entry, "is '" + name + "', expected '" + expected + "'"});
    }

    const LevelDataContainer& m_;
    std::vector<LevelDataProblem> problems_;
};

} // namespace

std::vector<LevelDataProblem> ContentCheck::Run(const LevelDataContainer& master) {
    return Checker(master).Run();
}

} // namespace frostova
