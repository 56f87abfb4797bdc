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
