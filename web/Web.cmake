# The browser build (emcmake, tools/web.sh): included by the root CMakeLists.txt before the
# libraries, so these options reach every target of ours.
#
# The game catches exceptions (a bad table line, a scene file), so they are on everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# CMake knows no whole-archive link for emscripten; its linker takes the usual flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
# Debian's emscripten carries an older C++ library than its compiler: web/include supplies
# the standard <coroutine> and, read before every file, the other pieces of C++20 it lacks.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/include/vellmora-library-gaps.h")
# A routine hands over to the next one in a tail call (browsers have had them since 2023).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The SDL2 libraries built from Debian's sources are static only, under their "-static"
# names; the engine links the plain names.
find_package(SDL2 REQUIRED)
# SDL2_image reads PNG through stb_image here, yet its package file asks for libpng whenever
# PNG is on; an empty stand-in answers it.
add_library(PNG::PNG INTERFACE IMPORTED)
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} REQUIRED)
  add_library(${library}::${library} ALIAS ${library}::${library}-static)
endforeach()
# After the rest of the tree: the web layer and the page wrap the game's executable.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL include ${PROJECT_SOURCE_DIR}/web/WebPage.cmake)
