# The desktop's view of the game: its menu entry, icons, AppStream metainfo and man page, installed by
# `cmake --install`, and a .deb of the installed tree made by CPack (scripts/package).

set(FROSTOVA_APP_ID "io.github.frostova.Frostova")
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(FILES ${packaging}/${FROSTOVA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${FROSTOVA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/frostova.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# One drawing for the window's icon and the theme's: the SVG as it is, PNGs drawn from it.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/ui/app_icon.svg)
set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FROSTOVA_APP_ID}.svg)
set(icon_pngs "")
foreach(size 16 24 32 48 64 128 256 512)
  list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/${FROSTOVA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND frostova-icons --svg ${icon_svg} --out ${icon_dir} --name ${FROSTOVA_APP_ID}
  DEPENDS frostova-icons ${icon_svg}
  COMMENT "Drawing the icon's PNGs")
add_custom_target(frostova-icon-pngs ALL DEPENDS ${icon_pngs})
install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frostova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Frostova developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual cake-decorating game")
set(CPACK_PACKAGE_DESCRIPTION
    "Take a client's order in the shop, pour cream layers into moulds, add glitter, pull up the\nreveal and photograph the cake in photo mode to earn stars, likes, cash and followers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Frostova developers <frostova@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/frostova/frostova")
# The libraries the binary links, found by dpkg-shlibdeps; the rest it runs or reads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fontconfig, libgl1-mesa-dri, libegl-mesa0, xdg-utils, xdg-user-dirs")
include(CPack)
