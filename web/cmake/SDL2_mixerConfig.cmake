# The web build's SDL2_mixer: the archive scripts/web-deps built.
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer STATIC IMPORTED GLOBAL)
  set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES
    IMPORTED_LOCATION "${CHESS_WEB_DEPS}/lib/libSDL2_mixer.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CHESS_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "SDL2::SDL2")
endif()
