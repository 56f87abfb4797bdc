#pragma once
// Progress of a level as the analytics services are told it; the numbers are fixed by those services.

namespace frostova {

enum class LevelStatus { FAIL = 0, START = 1, COMPLETE = 2 };

} // namespace frostova
