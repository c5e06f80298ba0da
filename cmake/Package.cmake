# The installed layout (the program finds its assets and window module relative to itself)
# and what the Debian package adds to it.
include(GNUInstallDirs)
# Installing builds nothing (scripts/package-deb.sh builds what it installs), so packaging a
# release build does not wait for its tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(PURRMERGE_HOMEPAGE "https://purrmerge.org" CACHE STRING "The game's home page, named in its metadata")
set(PURRMERGE_MAINTAINER "The Purrmerge developers <maintainers@users.noreply.c-seed-9f8050c1.example>")

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(staged "${CMAKE_BINARY_DIR}/packaging")
configure_file("${packaging}/${PURRMERGE_APP_ID}.metainfo.xml.in"
  "${staged}/${PURRMERGE_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/purrmerge.6.in" "${staged}/purrmerge.6" @ONLY)
configure_file("${packaging}/changelog" "${staged}/changelog" @ONLY)

# Debian wants manual pages and changelogs compressed, without a time stamp inside.
find_program(GZIP gzip REQUIRED)
foreach(name purrmerge.6 changelog)
  add_custom_command(OUTPUT "${staged}/${name}.gz"
    COMMAND ${GZIP} -9nkf "${staged}/${name}"
    DEPENDS "${staged}/${name}" VERBATIM)
endforeach()
add_custom_target(purrmerge_packaging ALL DEPENDS "${staged}/purrmerge.6.gz" "${staged}/changelog.gz")

install(DIRECTORY assets/ DESTINATION "${CMAKE_INSTALL_DATADIR}/purrmerge/assets")
install(FILES "${packaging}/${PURRMERGE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${staged}/${PURRMERGE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${staged}/purrmerge.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${packaging}/copyright" "${staged}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES assets/art/cats/cat_03.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${PURRMERGE_APP_ID}.svg")
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES "${packaging}/icons/${size}x${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${PURRMERGE_APP_ID}.png")
endforeach()

# The Debian package's control file; scripts/package-deb.sh adds the architecture, the size and
# the libraries' packages.
set(PURRMERGE_DESCRIPTION " Boxes drop onto the board; open them into cats and drag two equal cats
 together to merge them into the next, grander kind. Every cat earns coins,
 even while the game is closed for a while; coins buy more cats in the shop,
 and every level opens another space on the board. With achievements, auto
 play, double speed, a surprise-box spinner and a collection of 24 kinds.")
configure_file("${packaging}/control.in" "${staged}/control" @ONLY)
