// The game library's first source; the game's components join it as they are written.
namespace frostova {}
