# The build folder holds its programs and baked assets as an installed tree does, so that every program finds the
# assets from its own folder in both.

foreach(folder BINDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${folder}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${folder} must be relative to the prefix: the game finds its assets from its "
                        "own folder, so that the installed tree can move")
  endif()
endforeach()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(BRASSWICK_SHARE ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR})
set(BRASSWICK_BAKED ${BRASSWICK_SHARE}/brasswick)
file(RELATIVE_PATH BRASSWICK_ASSETS_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/brasswick)
