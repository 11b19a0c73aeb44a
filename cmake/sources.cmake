# Which sources make which library. The core is every .cpp file of its named folders (a new
# folder joins it only by being named here); each backend and program lists its files one by
# one. zop_check_sources stops the configuration when a source file of src/ is in no list or in
# more than one, so no file is compiled into the wrong target, or left out, without a word.

# The game: rules, drawing, files, formats, the main window. It reaches the machine only
# through the host it is handed (src/platform/host.h) and links no SDL.
set(ZOP_CORE_FOLDERS common platform resources resources/metafile scenario editor graphics
    game gameplay screens app)
set(ZOP_CORE_SOURCES)
foreach(folder ${ZOP_CORE_FOLDERS})
    file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND ZOP_CORE_SOURCES ${folder_sources})
endforeach()

# The backends, one list each.
set(ZOP_HEADLESS_SOURCES
    src/backends/headless/headless_host.cpp
    src/backends/headless/headless_text.cpp)
set(ZOP_SDL_SOURCES
    src/backends/sdl/about_box.cpp
    src/backends/sdl/audio_problem.cpp
    src/backends/sdl/sdl_audio.cpp
    src/backends/sdl/sdl_dialog.cpp
    src/backends/sdl/sdl_gamepad.cpp
    src/backends/sdl/sdl_host.cpp
    src/backends/sdl/sdl_message_box.cpp
    src/backends/sdl/sdl_synthetic_input.cpp
    src/backends/sdl/sdl_termination.cpp
    src/backends/sdl/sdl_text.cpp
    src/backends/sdl/sdl_window_icon.cpp
    src/backends/sdl/video_choice.cpp)
# The page's rules that need no browser (also unit-tested natively), then the page's own files.
set(ZOP_WEB_PORTABLE_SOURCES
    src/backends/web/frame_change.cpp
    src/backends/web/frame_pacer.cpp
    src/backends/web/wav_samples.cpp
    src/backends/web/web_keys.cpp)
set(ZOP_WEB_BROWSER_SOURCES
    src/backends/web/browser/about_page.cpp
    src/backends/web/browser/web_audio.cpp
    src/backends/web/browser/web_host.cpp
    src/backends/web/browser/web_main.cpp
    src/backends/web/browser/web_text.cpp)

# The programs' own files: the desktop program's entry and the media both programs compile in.
set(ZOP_DESKTOP_MAIN_SOURCES src/programs/desktop_main.cpp)
set(ZOP_PROGRAM_MEDIA_SOURCES src/programs/program_media.cpp)

foreach(list HEADLESS SDL WEB_PORTABLE WEB_BROWSER DESKTOP_MAIN PROGRAM_MEDIA)
    list(TRANSFORM ZOP_${list}_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
endforeach()

# Every source file of src/ is in exactly one of the lists above.
function(zop_check_sources)
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
    set(claimed ${ZOP_CORE_SOURCES} ${ZOP_HEADLESS_SOURCES} ${ZOP_SDL_SOURCES}
        ${ZOP_WEB_PORTABLE_SOURCES} ${ZOP_WEB_BROWSER_SOURCES} ${ZOP_DESKTOP_MAIN_SOURCES}
        ${ZOP_PROGRAM_MEDIA_SOURCES})
    foreach(source ${all_sources})
        list(FIND claimed ${source} at)
        if(at LESS 0)
            file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
            message(FATAL_ERROR "${name} is in no source list: name it in cmake/sources.cmake")
        endif()
        list(REMOVE_AT claimed ${at})
        list(FIND claimed ${source} again)
        if(NOT again LESS 0)
            file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
            message(FATAL_ERROR "${name} is in two source lists of cmake/sources.cmake")
        endif()
    endforeach()
    foreach(source ${claimed})
        file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
        message(FATAL_ERROR "cmake/sources.cmake names ${name}, which does not exist")
    endforeach()
endfunction()
zop_check_sources()
