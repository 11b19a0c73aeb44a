# A test that plays the game writes records tables and certificates into its working folder.
# Each such test runs in a folder of its own, made afresh before it starts, so that the ready
# game folder a player starts from keeps no test's results and parallel tests never share one.
function(zop_add_game_folder_test name)
    set(folder ${CMAKE_BINARY_DIR}/test-games/${name})
    add_test(NAME ${name}_folder
        COMMAND ${CMAKE_COMMAND} -DGAME=${ZOP_GAME_DIR} -DDIR=${folder}
            -P ${CMAKE_SOURCE_DIR}/cmake/make_game_folder.cmake)
    set_tests_properties(${name}_folder PROPERTIES FIXTURES_SETUP ${name}_folder)
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${folder})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_folder)
endfunction()
