#pragma once
// The names of the world and its objects, for headers that only pass them by reference or pointer
// (World.h is the whole of them).

namespace fe {

class GameObject;
class Transform;
class World;

} // namespace fe
