#include "game/decorating/CakeEntity.h"

namespace frostova {

fe::Ref<CakeEntity> CakeEntity::instance;

} // namespace frostova
