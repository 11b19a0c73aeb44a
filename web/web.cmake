# The browser build (configured with emcmake): the game and its web backend in WebAssembly, and
# the page around them in ${ZOP_SITE_DIR}. The game's data and its compiled-in media come from a
# desktop build (ZOP_NATIVE_BUILD), whose generator draws them; libjpeg is Debian's own source
# built for WebAssembly (ZOP_WEB_JPEG), so pictures decode exactly as on the desktop.
set(ZOP_NATIVE_BUILD "" CACHE PATH "a desktop build folder: its game data and embedded media")
set(ZOP_WEB_JPEG "" CACHE PATH "libjpeg built for WebAssembly: include/ and lib/libjpeg.a")
set(ZOP_SITE_DIR ${CMAKE_BINARY_DIR}/site)
if(NOT EXISTS ${ZOP_NATIVE_BUILD}/game/main.lev)
    message(FATAL_ERROR "ZOP_NATIVE_BUILD must name a built desktop build folder")
endif()
if(NOT EXISTS ${ZOP_WEB_JPEG}/lib/libjpeg.a)
    message(FATAL_ERROR "ZOP_WEB_JPEG must name libjpeg built for WebAssembly")
endif()

configure_file(src/app/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)

# The core, as the desktop build makes it, but the PNG writer (no use in a page).
include(cmake/sources.cmake)
list(REMOVE_ITEM ZOP_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/png_writer.cpp)
# The translations come compiled from the desktop build, as its media do.
add_library(zop_core STATIC ${ZOP_CORE_SOURCES} ${ZOP_NATIVE_BUILD}/generated/catalogues.cpp)
zop_fast_code(zop_core)
target_include_directories(zop_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated
    ${ZOP_WEB_JPEG}/include)
target_link_libraries(zop_core PUBLIC ${ZOP_WEB_JPEG}/lib/libjpeg.a)

set(ZOP_PAGE_LIBRARY ${CMAKE_SOURCE_DIR}/src/backends/web/browser/page_library.js)
add_executable(zop ${ZOP_WEB_PORTABLE_SOURCES} ${ZOP_WEB_BROWSER_SOURCES} ${ZOP_PROGRAM_MEDIA_SOURCES}
    ${ZOP_NATIVE_BUILD}/tools/assetgen/generated/embedded_media.cpp)
target_compile_definitions(zop PRIVATE ZOP_HAVE_ASSETS=1)
target_link_libraries(zop PRIVATE zop_core)
zop_fast_code(zop)

# The data files the game reads from its folder, packed beside the module.
set(ZOP_WEB_DATA back.ccg targets.ccg font.ccg main.lev training.lev)
set(ZOP_PRELOAD)
foreach(f ${ZOP_WEB_DATA})
    list(APPEND ZOP_PRELOAD "SHELL:--preload-file ${ZOP_NATIVE_BUILD}/game/${f}@/zop/${f}")
endforeach()
target_link_options(zop PRIVATE
    ${ZOP_PRELOAD}
    "SHELL:--js-library ${ZOP_PAGE_LIBRARY}"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=ENV,FS,ccall,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sMODULARIZE=1
    -sEXPORT_NAME=createZop)
set_target_properties(zop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZOP_SITE_DIR} SUFFIX .js
    LINK_DEPENDS ${ZOP_PAGE_LIBRARY})

# The page around the module.
file(GLOB_RECURSE ZOP_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/*)
set(ZOP_WEB_ICON ${ZOP_NATIVE_BUILD}/packaging/zop-64.png)
add_custom_target(zop_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web/site ${ZOP_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZOP_WEB_ICON} ${ZOP_SITE_DIR}/icon.png
    DEPENDS ${ZOP_PAGE_FILES} ${ZOP_WEB_ICON} zop
    COMMENT "Copying the page")
