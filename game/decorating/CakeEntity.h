#pragma once
// The spawned cake's controller. This is its first, minimal form: the hub finds it on the spawned
// model and the cake's decorating behaviour joins it later.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace frostova {

class CakeEntity : public fe::Component {
public:
    static fe::Ref<CakeEntity> instance;

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
};

} // namespace frostova
