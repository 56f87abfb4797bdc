#pragma once
// The shop scene built from its parts as the scene builds them, linked by the scene's own links (the
// common services it calls on first: utility, cash, sound), in a world with its own data folder, a
// phone-sized screen and a fixed seed; the master data has six client models and two levels with real
// order pictures.

#include "engine/platform/PlatformTestSupport.h"
#include "game/core/TestLevels.h"

#include "game/content/models/characters/ClientPrefabs.h"
#include "game/content/models/sets/ShopSet.h"
#include "game/content/scenes/ShopScene.h"
#include "game/content/scoring/CurrencyManagerPart.h"
#include "game/content/services/AudioManagerPart.h"
#include "game/content/shop/ClientQueuePart.h"
#include "game/content/shop/ShopManagerPart.h"
#include "game/content/shop/ShopUpgradePart.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/scoring/AccuracyManager.h"
#include "game/scoring/CurrencyManager.h"
#include "game/services/AudioManager.h"
#include "game/shop/ClientEntity.h"
#include "game/shop/ClientQueueManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopUpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuild.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shoptest {

inline const std::vector<std::string> kClients{"ClientMia", "ClientTheo", "ClientNora",
                                               "ClientLeo", "ClientAva",  "ClientSam"};

inline std::shared_ptr<frostova::LevelDataContainer> ShopMaster(std::vector<std::string> clients = kClients) {
    auto master = frostova::testing::MakeMaster(2);
    master->ClientPrefabs = std::move(clients);
    master->LevelData[0].TargetThumbnail = "OrderLevel01";
    master->LevelData[1].TargetThumbnail = "OrderLevel02";
    return master;
}

// Run-wide pieces that outlive a shop visit, and the visit itself.
struct ShopWorld {
    fe::test::TempFolder folder;
    fe::World world;
    std::shared_ptr<frostova::LevelDataContainer> master;
    frostova::GameManager* game = nullptr;
    frostova::CurrencyManager* cash = nullptr;
    frostova::AudioManager* audio = nullptr;

    frostova::ShopSet::Built set;
    frostova::ShopManagerPart::Built shop;
    frostova::ClientQueuePart::Built queue;
    frostova::ShopUpgradePart::Built upgrades;
    fe::RectTransform* canvas = nullptr;

    explicit ShopWorld(int balance = 0, std::uint32_t seed = 7,
                       std::shared_ptr<frostova::LevelDataContainer> data = ShopMaster())
        : world(fe::WorldSettings{.dataDir = folder.path, .seed = seed}), master(std::move(data)) {
        world.Service<fe::Input>().SetScreenSize({540.0f, 960.0f});
        world.Service<fe::Prefs>().SetInt(frostova::CurrencyManager::currencyKey, balance);
        frostova::ClientPrefabs::Register(world, master->ClientPrefabs,
                                          std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio");
        fe::World::BuildBatch batch(world);
        game = world.CreateObject("GameManager")->AddComponent<frostova::GameManager>();
        game->MasterData = master;
        world.CreateObject("Utility")->AddComponent<frostova::Utility>();
        cash = frostova::CurrencyManagerPart::Build(world).manager;
        audio = frostova::AudioManagerPart::Build(world,
                                                  std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "audio")
                    .manager;
    }

    // One shop visit, built in one batch like a loaded scene, then its first frame.
    void Visit() {
        {
            fe::World::BuildBatch batch(world);
            set = frostova::ShopSet::Build(world);
            canvas = fe::ui::Canvas(world, "ShopCanvas");
            shop = frostova::ShopManagerPart::Build(world, *canvas);
            queue = frostova::ClientQueuePart::Build(world);
            upgrades = frostova::ShopUpgradePart::Build(world, *canvas, set.root);
            frostova::ShopScene::Link({set, shop, queue, upgrades});
        }
        Frame();
    }

    // The visit's objects go, as the shop scene's do when it is unloaded.
    void Leave() {
        std::vector<fe::GameObject*> roots{set.camHolder->gameObject(), set.root->gameObject(),
                                           canvas->gameObject(),        shop.manager->gameObject(),
                                           queue.manager->gameObject(), upgrades.manager->gameObject()};
        for (fe::GameObject* root : world.RootObjects(nullptr))
            if (root->Name() == "Sun") roots.push_back(root);
        for (fe::GameObject* root : roots)
            world.Destroy(root);
        Frame();
    }

    void Frame(float dt = 0.02f) { world.Step(dt); }
    void StepFor(float seconds, float dt = 0.02f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i)
            Frame(dt);
    }
    // A tap on a widget's centre, as a finger would.
    void Tap(fe::Transform* widget) {
        glm::vec2 at = static_cast<fe::RectTransform*>(widget)->WorldRect().Center();
        auto& input = world.Service<fe::Input>();
        input.Push({fe::PointerEvent::Kind::Down, 0, at});
        input.Push({fe::PointerEvent::Kind::Up, 0, at});
        Frame();
    }
    std::filesystem::path SaveFile() const { return folder.path / "shopPurchase.txt"; }
};

} // namespace shoptest
