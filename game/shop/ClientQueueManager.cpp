/*
 * Builds the shop's line of clients from the index list held by GameManager and sets it walking.
 * Start subscribes to the order event before anything is spawned, then spawns, and 0.3 seconds
 * later tells the clients to move up. The one who reaches the counter raises the order event,
 * which comes back here and sets currentClient.
 */
#include "game/shop/ClientQueueManager.h"

#include "game/core/GameManager.h"
#include "game/shop/ClientEntity.h"
#include "game/shop/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace frostova {

fe::Ref<ClientQueueManager> ClientQueueManager::instance;

void ClientQueueManager::Start() {
    if (ShopManager::instance)
        ShopManager::instance->OnOrderPlacedEvent.Subscribe(this, &ClientQueueManager::OnOrderPlace);
    SpawnClients();
    Invoke(&ClientQueueManager::MoveQueueForward, 0.3f);
}

void ClientQueueManager::OnDestroy() {
    if (ShopManager::instance)
        ShopManager::instance->OnOrderPlacedEvent.Unsubscribe(this, &ClientQueueManager::OnOrderPlace);
}

void ClientQueueManager::OnOrderPlace(ClientEntity* _clientEntity) {
    currentClient = _clientEntity;
}

// Draws again on every duplicate: with 2 and 0 in the list and a count of 3, only a 1 ends the
// loop.
int ClientQueueManager::DrawNewClient(const std::vector<int>& list, int count) {
    fe::RandomGenerator& rng = gameObject()->OwnerWorld().Rng();
    int drawn = 0;
    do
        drawn = rng.Range(0, count);
    while (std::find(list.begin(), list.end(), drawn) != list.end());
    return drawn;
}

void ClientQueueManager::SpawnClients() {
    if (!GameManager::instance) return;
    const std::vector<std::string>& models = GameManager::GetMasterData().ClientPrefabs;
    int count = static_cast<int>(models.size());
    // A new client must differ from every one in the queue, or the draw below never ends.
    if (count < maxClientInQueue + 1 || static_cast<int>(points.size()) < maxClientInQueue + 1) {
        fe::Log::Error("SpawnClients: a queue of {} needs at least {} client models and {} points; found {} "
                       "and {}: no clients spawned",
                       maxClientInQueue, maxClientInQueue + 1, maxClientInQueue + 1, count, points.size());
        return;
    }
    // A reference, so the changes below stay in GameManager and decide who stands in the queue on
    // the next visit.
    std::vector<int>& list = GameManager::instance->clientIndexList;
    if (!list.empty()) {
        // Back from a level: the client who ordered leaves, the rest move up, a new one joins.
        int joining = DrawNewClient(list, count);
        // The new client was drawn while the leaving one was still listed, so the one just served
        // cannot rejoin at once. For example 4, 1 with a draw of 3 becomes 1, 3. This is why one
        // model more than the queue length is needed.
        list.erase(list.begin());
        list.push_back(joining);
    }
    // On the first visit the list is empty and is filled here; after a level it is normally full
    // already.
    while (static_cast<int>(list.size()) < maxClientInQueue)
        list.push_back(DrawNewClient(list, count));

    fe::World& world = gameObject()->OwnerWorld();
    for (int i = 0; i < maxClientInQueue; ++i) {
        const std::string& name = models[static_cast<std::size_t>(list[static_cast<std::size_t>(i)])];
        auto prefab = world.Prefabs().Find(name);
        // Entry i starts at point i + 1, one behind its goal: a queue of two spawns at points 1
        // and 2 and walks to 0 and 1.
        fe::Transform* point = points[static_cast<std::size_t>(i + 1)].Get();
        if (!prefab || !point) {
            fe::Log::Error("SpawnClients: client model '{}' is not registered", name);
            continue;
        }
        fe::GameObject* object = world.Instantiate(*prefab, point);
        object->transform()->SetLocalPosition(glm::vec3(0.0f));
        object->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* client = object->GetComponent<ClientEntity>();
        if (!client) continue;
        client->queuePointIndex = i + 1;
        _clientEntities.push_back(client);
    }
}

void ClientQueueManager::MoveQueueForward() {
    // Staggered by 3 seconds a place, front first: the first client leaves at once, the second
    // after 3 seconds.
    for (std::size_t i = 0; i < _clientEntities.size(); ++i)
        if (ClientEntity* client = _clientEntities[i].Get())
            client->MoveForward(3.0f * static_cast<float>(i));
}

} // namespace frostova
