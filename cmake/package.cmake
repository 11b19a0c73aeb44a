# The Debian package, built by CPack's DEB generator from the install rules (scripts/package
# configures a build for it: prefix /usr, ZOP_GAMES_LAYOUT on).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zop developers <team@zop-game.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://zop-game.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shooting gallery with standing, gliding and jumping targets")
# (read here: CPack's own reading of a description file escapes it for XML)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries, as dpkg-shlibdeps finds them in the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Installed into a staging root with DESTDIR, so that install code sees the real prefix (the
# desktop entry and the manual pages name installed paths).
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
