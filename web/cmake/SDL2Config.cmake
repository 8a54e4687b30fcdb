# The web build's SDL2: the archive scripts/web-deps built.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED GLOBAL)
  set_target_properties(SDL2::SDL2 PROPERTIES
    IMPORTED_LOCATION "${CHESS_WEB_DEPS}/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CHESS_WEB_DEPS}/include/SDL2")
endif()
