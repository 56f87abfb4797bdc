#pragma once
// The browser build's platform services: the browser's share sheet, the analytics outbox and the data
// folder kept in IndexedDB, and the loaded scenes reported to the page. Haptics keep their recording
// back end.

namespace fe {

class World;

class WebServices {
public:
    static void Install(World& world);
};

} // namespace fe
