// The game links Debian's prebuilt stb decoder; the image target compiles the same header here so the
// decoder itself is instrumented (its symbols take precedence over the shared library's).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
