# Installation: `cmake --install <build> --prefix P` puts
#   P/bin/zop                                the launcher (starts the game in the player's folder)
#   P/bin/zop-levelcheck                     the level checker
#   P/libexec/zop/zop                        the program
#   P/share/zop/                             its data files (everything in the game folder)
#   P/share/applications/zop.desktop         the desktop entry
#   P/share/icons/hicolor/<size>/apps/zop.*  the icon
#   P/share/metainfo/<id>.metainfo.xml       the description software centres show
#   P/share/man/man6/zop*.6.gz               the manual pages
#   P/share/doc/zop/                         copyright and changelog (from debian/)
# With ZOP_GAMES_LAYOUT (the Debian package, debian/rules) the commands go to P/games and the
# data to P/share/games/zop, where Debian keeps games; debhelper installs the copyright and the
# changelog there itself (ZOP_INSTALL_DOCS off). Every file is installed with fixed modes
# (0644, programs 0755) whatever the builder's umask, so the same sources make the same files.
include(GNUInstallDirs)

option(ZOP_GAMES_LAYOUT "Install the commands into games/ and the data into share/games/zop" OFF)
option(ZOP_INSTALL_DOCS "Install the copyright and the changelog into share/doc/zop" ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ZOP_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(ZOP_PROGRAM_MODE ${ZOP_FILE_MODE} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
set(ZOP_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZOP_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ZOP_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zop)
if(ZOP_GAMES_LAYOUT)
    set(ZOP_INSTALL_BINDIR games)
    set(ZOP_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/zop)
else()
    set(ZOP_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
    set(ZOP_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zop)
endif()
set(ZOP_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zop)
# The one name of the game in software centres; the metainfo file is named after it.
set(ZOP_APPSTREAM_ID org.zop_game.zop)

# The launcher finds the program and the data relative to its own place, so the installed
# tree can be moved as a whole.
file(RELATIVE_PATH ZOP_PROGRAM_FROM_BINDIR /prefix/${ZOP_INSTALL_BINDIR}
     /prefix/${ZOP_INSTALL_PROGRAM_DIR}/zop)
file(RELATIVE_PATH ZOP_DATA_FROM_BINDIR /prefix/${ZOP_INSTALL_BINDIR}
     /prefix/${ZOP_INSTALL_DATA_DIR})
configure_file(${ZOP_PACKAGING_DIR}/zop-launcher ${ZOP_PACKAGING_OUT}/zop @ONLY)

# The icon, drawn at build time.
add_executable(zop_make_icon ${ZOP_PACKAGING_DIR}/make_icon.cpp)
target_link_libraries(zop_make_icon PRIVATE zop_core)
set(ZOP_ICON_SIZES 64 256)
set(ZOP_ICON_ARGS)
set(ZOP_ICON_FILES)
foreach(size ${ZOP_ICON_SIZES})
    list(APPEND ZOP_ICON_ARGS ${size} ${ZOP_PACKAGING_OUT}/zop-${size}.png)
    list(APPEND ZOP_ICON_FILES ${ZOP_PACKAGING_OUT}/zop-${size}.png)
endforeach()
add_custom_command(OUTPUT ${ZOP_ICON_FILES}
    COMMAND zop_make_icon ${ZOP_ICON_ARGS}
    DEPENDS zop_make_icon
    COMMENT "Drawing the desktop icon")
add_custom_target(zop_icons ALL DEPENDS ${ZOP_ICON_FILES})

install(TARGETS zop RUNTIME DESTINATION ${ZOP_INSTALL_PROGRAM_DIR} PERMISSIONS ${ZOP_PROGRAM_MODE})
install(PROGRAMS ${ZOP_PACKAGING_OUT}/zop DESTINATION ${ZOP_INSTALL_BINDIR}
    PERMISSIONS ${ZOP_PROGRAM_MODE})
install(TARGETS zop-levelcheck RUNTIME DESTINATION ${ZOP_INSTALL_BINDIR}
    PERMISSIONS ${ZOP_PROGRAM_MODE})
# The data: whatever the build put into the game folder, but the program itself and files a
# test or a developer's game left there (records tables, certificates, logs). zop.ttf stays a
# link to the system's DejaVu Sans.
install(DIRECTORY ${ZOP_GAME_DIR}/ DESTINATION ${ZOP_INSTALL_DATA_DIR}
    FILE_PERMISSIONS ${ZOP_FILE_MODE}
    PATTERN zop EXCLUDE
    PATTERN "*.tbl" EXCLUDE
    PATTERN "*.win" EXCLUDE
    PATTERN "std*.txt" EXCLUDE)
foreach(size ${ZOP_ICON_SIZES})
    install(FILES ${ZOP_PACKAGING_OUT}/zop-${size}.png PERMISSIONS ${ZOP_FILE_MODE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zop.png)
endforeach()
install(FILES ${ZOP_PACKAGING_DIR}/zop.svg PERMISSIONS ${ZOP_FILE_MODE}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry names the launcher by its full installed path (the prefix is known only
# when installing), quoted as desktop entries quote arguments.
set(ZOP_BINDIR ${ZOP_INSTALL_BINDIR})
set(ZOP_APPSDIR ${CMAKE_INSTALL_DATADIR}/applications)
set(ZOP_DESKTOP_SOURCE ${ZOP_PACKAGING_DIR}/zop.desktop)
set(ZOP_DESKTOP_INSTALL [[
    set(zop_launcher "${CMAKE_INSTALL_PREFIX}/@ZOP_BINDIR@/zop")
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" zop_launcher "${zop_launcher}")
    endforeach()
    string(REPLACE "\\" "\\\\" zop_launcher "${zop_launcher}")
    string(REPLACE "%" "%%" zop_launcher "${zop_launcher}")
    file(READ "@ZOP_DESKTOP_SOURCE@" zop_entry)
    # (a regular-expression replacement would eat the backslashes, so in two steps)
    string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=<zop-exec>" zop_entry "${zop_entry}")
    string(REPLACE "<zop-exec>" "\"${zop_launcher}\"" zop_entry "${zop_entry}")
    # Written in the build tree, then installed with its mode fixed.
    file(WRITE "@ZOP_PACKAGING_OUT@/installed/zop.desktop" "${zop_entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/@ZOP_APPSDIR@" TYPE FILE
        FILES "@ZOP_PACKAGING_OUT@/installed/zop.desktop"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]])
string(CONFIGURE "${ZOP_DESKTOP_INSTALL}" ZOP_DESKTOP_INSTALL @ONLY)
install(CODE "${ZOP_DESKTOP_INSTALL}")

# Texts installed with the installed places filled in: the manual pages and the changelog.
function(zop_install_text source dest)
    cmake_parse_arguments(arg "ROFF;GZIP" "" "" ${ARGN})
    install(CODE "
        set(zop_text_source [==[${source}]==])
        set(zop_text_work [==[${ZOP_PACKAGING_OUT}/installed]==])
        set(zop_text_dest [==[${dest}]==])
        set(zop_text_program [==[${ZOP_INSTALL_PROGRAM_DIR}/zop]==])
        set(zop_text_data [==[${ZOP_INSTALL_DATA_DIR}]==])
        set(zop_text_roff ${arg_ROFF})
        set(zop_text_gzip ${arg_GZIP})
        include([==[${CMAKE_SOURCE_DIR}/cmake/install_text.cmake]==])")
endfunction()
foreach(page zop.6 zop-levelcheck.6)
    zop_install_text(${ZOP_PACKAGING_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man6 ROFF GZIP)
endforeach()
if(ZOP_INSTALL_DOCS)
    zop_install_text(${CMAKE_SOURCE_DIR}/debian/changelog ${ZOP_INSTALL_DOC_DIR} GZIP)
    install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright PERMISSIONS ${ZOP_FILE_MODE}
        DESTINATION ${ZOP_INSTALL_DOC_DIR})
endif()
install(FILES ${ZOP_PACKAGING_DIR}/${ZOP_APPSTREAM_ID}.metainfo.xml PERMISSIONS ${ZOP_FILE_MODE}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
