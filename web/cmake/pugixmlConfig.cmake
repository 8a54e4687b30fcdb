# The web build's pugixml: the archive scripts/web-deps built.
if(NOT TARGET pugixml::pugixml)
  add_library(pugixml::pugixml STATIC IMPORTED GLOBAL)
  set_target_properties(pugixml::pugixml PROPERTIES
    IMPORTED_LOCATION "${CHESS_WEB_DEPS}/lib/libpugixml.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CHESS_WEB_DEPS}/include")
endif()
