# The web build: Debian's Emscripten, single-threaded, with the libraries that
# scripts/web-deps built into CHESS_WEB_DEPS, and the standard library's gaps
# filled by compat/WebCompat.h.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CHESS_WEB_DEPS "$ENV{CHESS_WEB_DEPS}" CACHE PATH "the folder scripts/web-deps fills")
if(NOT EXISTS "${CHESS_WEB_DEPS}/stamp")
  message(FATAL_ERROR "no web libraries in '${CHESS_WEB_DEPS}': run scripts/web-deps")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${CHESS_WEB_DEPS}")
# Our own package files name the archives by path (a -l flag would pick Emscripten's ports).
foreach(package SDL2 SDL2_ttf SDL2_image SDL2_mixer pugixml)
  set(${package}_DIR "${CMAKE_CURRENT_LIST_DIR}/cmake" CACHE PATH "")
endforeach()

# clang 14 warns on every coroutine that it finds the experimental traits, which are the only ones here.
set(CMAKE_CXX_FLAGS_INIT "-include ${CMAKE_CURRENT_LIST_DIR}/compat/WebCompat.h -isystem ${CMAKE_CURRENT_LIST_DIR}/compat/include -Wno-deprecated-experimental-coroutine")
# The runtime catches what a component throws and logs it, as on the desktop; without these
# the throw would end the page. WebAssembly's own exceptions cost nothing until one is thrown.
string(APPEND CMAKE_CXX_FLAGS_INIT " -fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
