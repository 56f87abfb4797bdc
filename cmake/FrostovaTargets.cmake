# Common compile settings for every target of the project.
function(frostova_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(FROSTOVA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(FROSTOVA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Collects the sources of a folder tree (new files are picked up at the next build).
function(frostova_glob_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The standard, glm and spdlog headers and the world: most sources include them, and they cost more
# to parse than the rest of a source (the browser build too: a third less time, the same wasm).
set(FROSTOVA_PCH_HEADERS <algorithm> <filesystem> <functional> <map> <memory> <optional> <string>
  <unordered_map> <vector> <glm/glm.hpp> <spdlog/spdlog.h> "${CMAKE_SOURCE_DIR}/engine/core/World.h")
# ccache keeps caching sources that use a precompiled header only when told to ignore its time stamps.
if(FROSTOVA_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Gives a target the precompiled headers: its own, or those of `REUSE target` (same flags only).
function(frostova_precompile target)
  cmake_parse_arguments(ARG "" "REUSE" "EXTRA" ${ARGN})
  if(NOT FROSTOVA_PCH)
    return()
  endif()
  if(ARG_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE})
  else()
    target_precompile_headers(${target} PRIVATE ${FROSTOVA_PCH_HEADERS} ${ARG_EXTRA})
  endif()
endfunction()
