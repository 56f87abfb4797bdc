#pragma once
// Tells the page which scenes are loaded (`Module.frostova.scenes`, and a console line when the list
// changes), so a browser test or a person at the console can follow the game without reading pixels.

#include "engine/core/World.h"

#include <string>

namespace fe {

class WebSceneReporter : public WorldService {
public:
    explicit WebSceneReporter(World& world);
    ~WebSceneReporter() override;

private:
    World& world_;
    int hook_ = 0;
    std::string reported_;
};

} // namespace fe
