#pragma once
// The shop's queue: spawns the run's clients one point behind the points they walk to (drawing new
// ones on the first visit, moving the queue on by one after each level), sends them forward one after
// the other and remembers who placed the order.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace fe {
class Transform;
}

namespace frostova {

class ClientEntity;

class ClientQueueManager : public fe::Component {
public:
    static fe::Ref<ClientQueueManager> instance;

    // 0 is the counter, 1, 2, ... the waiting spots behind it; at least maxClientInQueue + 1.
    std::vector<fe::Ref<fe::Transform>> points;
    fe::Ref<ClientEntity> currentClient;
    int maxClientInQueue = 2;

    // Handler of the shop's order event.
    void OnOrderPlace(ClientEntity* _clientEntity);
    // The spawned clients, front first.
    const std::vector<fe::Ref<ClientEntity>>& Clients() const { return _clientEntities; }

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void OnDestroy() override;

private:
    void SpawnClients();
    void MoveQueueForward();
    // A client model index not yet in `list`; the caller makes sure there is one.
    int DrawNewClient(const std::vector<int>& list, int count);

    std::vector<fe::Ref<ClientEntity>> _clientEntities;
};

} // namespace frostova
