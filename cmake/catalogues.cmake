# The translators' catalogues, po/LANGUAGE.po, become a C++ source of the game at build time:
# the game needs no file and no library of gettext when it runs. Included before the sanitizer
# options: the converter is a plain program of the build machine.
add_library(zop_po STATIC
    ${CMAKE_SOURCE_DIR}/tools/catalogue/po_file.cpp
    ${CMAKE_SOURCE_DIR}/tools/catalogue/catalogue_rules.cpp)
target_include_directories(zop_po PUBLIC ${CMAKE_SOURCE_DIR}/tools/catalogue)

add_executable(zop-po-compile ${CMAKE_SOURCE_DIR}/tools/catalogue/po_compile.cpp)
target_link_libraries(zop-po-compile PRIVATE zop_po)

file(GLOB ZOP_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(ZOP_CATALOGUE_SOURCE ${CMAKE_BINARY_DIR}/generated/catalogues.cpp)
add_custom_command(OUTPUT ${ZOP_CATALOGUE_SOURCE}
    COMMAND zop-po-compile ${ZOP_CATALOGUE_SOURCE} ${ZOP_PO_FILES}
    DEPENDS zop-po-compile ${ZOP_PO_FILES}
    COMMENT "Compiling the translations"
    VERBATIM)
