# Makes DIR a fresh game folder for one test: links to every file of the built game folder GAME
# but the records tables and certificates, which the test writes there for itself.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(GLOB entries LIST_DIRECTORIES false ${GAME}/*)
foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(NOT name MATCHES "\\.(tbl|win)$")
        file(CREATE_LINK ${entry} ${DIR}/${name} SYMBOLIC)
    endif()
endforeach()
