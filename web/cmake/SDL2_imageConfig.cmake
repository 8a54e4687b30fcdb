# The web build's SDL2_image: the archive scripts/web-deps built.
if(NOT TARGET SDL2_image::SDL2_image)
  add_library(SDL2_image::SDL2_image STATIC IMPORTED GLOBAL)
  set_target_properties(SDL2_image::SDL2_image PROPERTIES
    IMPORTED_LOCATION "${CHESS_WEB_DEPS}/lib/libSDL2_image.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CHESS_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "SDL2::SDL2")
endif()
