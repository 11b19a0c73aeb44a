# Installs one text file with the installed places of the game filled in (the prefix is known
# only when installing), compressed with `gzip -9n` when asked (no name or time stamp, so
# the same sources give the same file). Included from install code with these set:
#   zop_text_source    the file to install
#   zop_text_work      a folder of the build tree for the finished file
#   zop_text_dest      its folder, relative to the prefix
#   zop_text_program   the program, the data folder: relative to the prefix
#   zop_text_data
#   zop_text_roff      true for a manual page: the paths are escaped for roff (and quoted
#                      where the page gives them to a macro)
#   zop_text_gzip      true to compress
get_filename_component(zop_text_name "${zop_text_source}" NAME)
set(zop_program_path "${CMAKE_INSTALL_PREFIX}/${zop_text_program}")
set(zop_data_path "${CMAKE_INSTALL_PREFIX}/${zop_text_data}")
if(zop_text_roff)
    foreach(var zop_program_path zop_data_path)
        string(REPLACE "\\" "\\e" ${var} "${${var}}")
        string(REPLACE "-" "\\-" ${var} "${${var}}")
        string(REPLACE "\"" "\\(dq" ${var} "${${var}}")
    endforeach()
endif()

file(READ "${zop_text_source}" zop_text)
string(REPLACE "@ZOP_PROGRAM_PATH@" "${zop_program_path}" zop_text "${zop_text}")
string(REPLACE "@ZOP_DATA_PATH@" "${zop_data_path}" zop_text "${zop_text}")
file(MAKE_DIRECTORY "${zop_text_work}")
set(zop_text_file "${zop_text_work}/${zop_text_name}")
file(WRITE "${zop_text_file}" "${zop_text}")
if(zop_text_gzip)
    execute_process(COMMAND gzip -9nf "${zop_text_file}" RESULT_VARIABLE zop_gzip_status)
    if(NOT zop_gzip_status EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${zop_text_file}: ${zop_gzip_status}")
    endif()
    set(zop_text_file "${zop_text_file}.gz")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${zop_text_dest}" TYPE FILE
    FILES "${zop_text_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
