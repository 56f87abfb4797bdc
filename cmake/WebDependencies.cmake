# The browser build's libraries: SDL2, FreeType, HarfBuzz and libsndfile built with emcc by
# scripts/web-deps into FROSTOVA_WEB_SYSROOT; the header-only ones straight from Debian's headers;
# OpenAL and WebGL 2 from emscripten itself. Targets carry the desktop build's names, so the engine's
# target list stays the same.
set(FROSTOVA_WEB_SYSROOT "$ENV{FROSTOVA_WEB_SYSROOT}" CACHE PATH "Libraries built for the browser")
if(NOT EXISTS "${FROSTOVA_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in '${FROSTOVA_WEB_SYSROOT}': run scripts/web-build (it runs scripts/web-deps)")
endif()

# Only the header-only libraries of /usr/include, each through a link of its own (the rest of
# /usr/include is the desktop's C library, which must not mix with emscripten's).
set(web_headers "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir glm nlohmann spdlog fmt CLI stb)
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

function(frostova_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINES})
  target_link_options(${name} INTERFACE ${ARG_OPTIONS})
endfunction()

set(lib "${FROSTOVA_WEB_SYSROOT}/lib")
set(inc "${FROSTOVA_WEB_SYSROOT}/include")
# A small header gives C++20 coroutines their std:: names on emscripten's older libc++.
frostova_web_library(glm::glm INCLUDES "${web_headers}" "${CMAKE_SOURCE_DIR}/engine/platform/web/compat")
frostova_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_headers}")
frostova_web_library(spdlog::spdlog INCLUDES "${web_headers}" DEFINES FMT_HEADER_ONLY)
frostova_web_library(CLI11::CLI11 INCLUDES "${web_headers}")
frostova_web_library(PkgConfig::STB INCLUDES "${web_headers}" "${web_headers}/stb")
frostova_web_library(SDL2::SDL2 LIBS "${lib}/libSDL2.a" INCLUDES "${inc}/SDL2")
frostova_web_library(Freetype::Freetype LIBS "${lib}/libfreetype.a" INCLUDES "${inc}/freetype2")
frostova_web_library(PkgConfig::HARFBUZZ LIBS "${lib}/libharfbuzz.a" "${lib}/libfreetype.a" INCLUDES "${inc}/harfbuzz")
frostova_web_library(PkgConfig::SNDFILE LIBS "${lib}/libsndfile.a" INCLUDES "${inc}")
frostova_web_library(OpenAL::OpenAL OPTIONS "-lopenal")
frostova_web_library(PkgConfig::EPOXY DEFINES FROSTOVA_GLES=1
  OPTIONS "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2" "-sFULL_ES3")
# Not in the browser: fontconfig (the font is packed), librsvg (the browser draws SVG), threads.
frostova_web_library(Fontconfig::Fontconfig)
frostova_web_library(PkgConfig::RSVG)
frostova_web_library(Threads::Threads)
