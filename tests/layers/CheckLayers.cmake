# Fails when a layer includes a header of a layer above it: chess includes nothing of the
# runtime, the game or SDL; the runtime nothing of chess or the game.
#   cmake -DSOURCE=<the folder holding chess/ and runtime/> -P CheckLayers.cmake
get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCE}")
  message(FATAL_ERROR "no source folder '${SOURCE}'")
endif()

set(violations "")
function(check layer forbidden)
  file(GLOB_RECURSE files "${SOURCE}/${layer}/*.h" "${SOURCE}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*[\"<](\\.\\./)*(${forbidden})")
        file(RELATIVE_PATH name "${SOURCE}" "${file}")
        string(STRIP "${line}" line)
        list(APPEND violations "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check(chess "runtime/|game/|SDL")
check(runtime "chess/|game/")

if(violations)
  list(JOIN violations "\n  " listed)
  message(FATAL_ERROR "includes against the layers:\n  ${listed}")
endif()
