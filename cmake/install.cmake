# Installation: `cmake --install <build> --prefix P` puts
#   P/bin/zop                                the launcher (starts the game in the player's folder)
#   P/libexec/zop/zop                        the program
#   P/share/zop/                             its data files (everything in the game folder)
#   P/share/applications/zop.desktop         the desktop entry
#   P/share/icons/hicolor/<size>/apps/zop.*  the icon
include(GNUInstallDirs)

set(ZOP_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZOP_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ZOP_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zop)
set(ZOP_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zop)

# The launcher finds the program and the data relative to its own place, so the installed
# tree can be moved as a whole.
file(RELATIVE_PATH ZOP_PROGRAM_FROM_BINDIR /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${ZOP_INSTALL_PROGRAM_DIR}/zop)
file(RELATIVE_PATH ZOP_DATA_FROM_BINDIR /prefix/${CMAKE_INSTALL_BINDIR}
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

install(TARGETS zop RUNTIME DESTINATION ${ZOP_INSTALL_PROGRAM_DIR})
install(PROGRAMS ${ZOP_PACKAGING_OUT}/zop DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data: whatever the build put into the game folder, but the program itself and files a
# test or a developer's game left there (records tables, certificates, logs).
install(DIRECTORY ${ZOP_GAME_DIR}/ DESTINATION ${ZOP_INSTALL_DATA_DIR}
    PATTERN zop EXCLUDE
    PATTERN "*.tbl" EXCLUDE
    PATTERN "*.win" EXCLUDE
    PATTERN "std*.txt" EXCLUDE)
foreach(size ${ZOP_ICON_SIZES})
    install(FILES ${ZOP_PACKAGING_OUT}/zop-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zop.png)
endforeach()
install(FILES ${ZOP_PACKAGING_DIR}/zop.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The desktop entry names the launcher by its full installed path (the prefix is known only
# when installing), quoted as desktop entries quote arguments.
set(ZOP_BINDIR ${CMAKE_INSTALL_BINDIR})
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
    set(zop_entry_path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@ZOP_APPSDIR@/zop.desktop")
    message(STATUS "Installing: ${zop_entry_path}")
    file(WRITE "${zop_entry_path}" "${zop_entry}")
]])
string(CONFIGURE "${ZOP_DESKTOP_INSTALL}" ZOP_DESKTOP_INSTALL @ONLY)
install(CODE "${ZOP_DESKTOP_INSTALL}")
