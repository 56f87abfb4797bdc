# The browser build of the app: build/web/index.html (a full-window portrait canvas), index.js,
# index.wasm and index.data (the assets under /assets and the font under /fonts).
set_target_properties(frostova PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
target_compile_definitions(frostova_app PRIVATE FROSTOVA_BUILD_DIR="/nowhere")
set(page "${CMAKE_CURRENT_SOURCE_DIR}/web")
set(font "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
target_link_options(frostova PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3 -lopenal -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=1 -sMINIFY_HTML=0 -sEXPORTED_RUNTIME_METHODS=[FS,ccall]
  -fexceptions
  "--shell-file=${page}/index.html" "--pre-js=${page}/page.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets" "--preload-file=${font}@/fonts/Quicksand-Bold.ttf"
  "--exclude-file=*.md")
set_property(TARGET frostova APPEND PROPERTY LINK_DEPENDS "${page}/index.html" "${page}/page.js")
# The packer reads the assets at link time: relink when one changes, or a rebuild ships stale assets.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
list(FILTER assets EXCLUDE REGEX "\\.md$")
set_property(TARGET frostova APPEND PROPERTY LINK_DEPENDS ${assets})
