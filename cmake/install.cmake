# What a player's system gets: the two programs, what the game reads, the desktop's files, and the licences.

install(TARGETS brasswick brasswick-server)
# The bakers' stamps stay behind: only the next bake reads them.
install(DIRECTORY ${BRASSWICK_BAKED} DESTINATION ${CMAKE_INSTALL_DATADIR} PATTERN .stamps EXCLUDE)
install(DIRECTORY ${BRASSWICK_SHARE}/icons DESTINATION ${CMAKE_INSTALL_DATAROOTDIR})
include(cmake/desktop.cmake)
install(FILES docs/credits.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})
