# Every target of the project (the game, its tests, tools, benchmarks and fuzzers) builds with
# these warnings. ZOP_WERROR turns them into errors; the test command switches it on so that the
# build stays warning-free on GCC and on clang.
option(ZOP_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(ZOP_WERROR)
    add_compile_options(-Werror)
endif()

# GCC 12 reports an impossible overlapping memcpy inside its own string library wherever a
# literal is prepended to a temporary string ("T" + std::to_string(n)), a known false positive
# of that release. Real overlaps are still caught at run time: AddressSanitizer checks every
# memcpy in the sanitizer build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
    # With optimisation it also finds the std::function inside std::regex "maybe uninitialized",
    # another false positive of that release; only the one file that uses std::regex is spared.
    set(ZOP_REGEX_WARNING_OPTIONS -Wno-maybe-uninitialized)
endif()
