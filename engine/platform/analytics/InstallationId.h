#pragma once
// The player's analytics user id: a random identifier made once per installation and kept in the
// preference store. Never derived from hardware, accounts or anything else about the machine.

#include <string>

namespace fe {

class Prefs;

class InstallationId {
public:
    static constexpr const char* prefsKey = "fe_InstallationId";
    // The stored id, or a new random one (stored before it is returned).
    static std::string Get(Prefs& prefs);
    // A random version-4 UUID in its usual text form.
    static std::string Generate();
};

} // namespace fe
