# The web build's SDL2_ttf: the archive scripts/web-deps built.
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf STATIC IMPORTED GLOBAL)
  set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES
    IMPORTED_LOCATION "${CHESS_WEB_DEPS}/lib/libSDL2_ttf.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CHESS_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "SDL2::SDL2;${CHESS_WEB_DEPS}/lib/libfreetype.a")
endif()
