# The platform layer of the browser build and the page's link of the game (included by
# Web.cmake once the game's executable exists).
set(web ${CMAKE_CURRENT_LIST_DIR})
add_library(engine_web STATIC ${web}/BrowserBackend.cpp ${web}/BrowserFileExchange.cpp ${web}/BrowserLoop.cpp ${web}/BrowserPage.cpp
                              ${web}/BrowserStorage.cpp)
target_link_libraries(engine_web PUBLIC engine_sdl)
target_link_libraries(vellmora PRIVATE engine_web)

set(page ${web}/page)
# vellmora.js, vellmora.wasm and vellmora.data (the resources, mounted at /resources); the
# page around them is page/index.html (page.sh lays them out).
set_target_properties(vellmora PROPERTIES SUFFIX ".js")
target_link_options(vellmora PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS]
  # SDL2's JavaScript calls helpers of emscripten's that nothing else pulls in (their names
  # start with "$", kept out of the shell's way in a file).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/sdl-helpers.json"
  "SHELL:--pre-js ${page}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/resources@/resources"
  "SHELL:--exclude-file *.md")
file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
set_property(TARGET vellmora APPEND PROPERTY LINK_DEPENDS ${page}/pre.js ${resources})
