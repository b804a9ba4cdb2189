# The Debian package: `cpack -G DEB` in the build folder makes
# selvora_<version>_<arch>.deb from the install rules, with /usr as prefix.
# Its library dependencies come from the binaries (dpkg-shlibdeps); the
# fonts the windows use (Liberation and DejaVu in place of the names they
# substitute, Nimbus Sans Narrow of the country list) and the platform pieces
# Qt loads at run time are not linked, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "El equipo de Selvora")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(SELVORA_MAINTAINER "El equipo de Selvora <maintainers@users.noreply.c-seed-c02aaa25.example>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SELVORA_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, fonts-urw-base35, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, libgweather-4-common")
if(SELVORA_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SELVORA_URL}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "moon-phase desktop calendar")
# The extended description; CPack puts the summary above it as the synopsis
# and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Selvora is a small desktop calendar of the phases of the Moon, in
Spanish, Portuguese and English. A borderless panel that stays on top of
other windows shows the date and time, the next four principal phases of
the Moon with their local date and time, and a picture of today's Moon.
A second window lists the four phases after any typed date. Local time
comes from a list of 22 countries of Latin America and the Iberian
peninsula.

The program can start at login and wait in the notification area, whose
icon shows the next phase. At a terminal, 'selvora --fases' prints the
phases and 'selvora --calendario' writes them as an iCalendar file for any
calendar program.")
include(CPack)
