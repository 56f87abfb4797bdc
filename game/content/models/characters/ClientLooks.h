#pragma once
// The six clients of the game, one look each, under the names the master data's ClientPrefabs use.

#include "game/content/models/characters/ClientLook.h"

#include <string>
#include <vector>

namespace frostova {

class ClientLooks {
public:
    static const std::vector<ClientLook>& All();
    // The look of that name; a name the table does not know takes a look by its position in the
    // master list, so any list of client names still gets distinct, finished clients.
    static const ClientLook& For(const std::string& name, std::size_t position);
};

} // namespace frostova
