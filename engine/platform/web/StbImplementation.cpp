// Debian's libstb holds the stb implementations for the desktop build; the browser build compiles
// them here from the same headers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
