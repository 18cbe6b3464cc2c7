# What a player's system gets: the two programs, what the game reads, the desktop's files, the manual pages, a sample
# unit for the server, and the licences.

install(TARGETS brasswick brasswick-server)
# The bakers' stamps stay behind: only the next bake reads them.
install(DIRECTORY ${BRASSWICK_BAKED} DESTINATION ${CMAKE_INSTALL_DATADIR} PATTERN .stamps EXCLUDE)
install(DIRECTORY ${BRASSWICK_SHARE}/icons DESTINATION ${CMAKE_INSTALL_DATAROOTDIR})
include(cmake/desktop.cmake)
install(FILES docs/credits.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The manual pages and the sample unit name the folders that they are installed with.
foreach(page brasswick.6 brasswick-server.6)
  configure_file(docs/${page}.in ${PROJECT_BINARY_DIR}/docs/${page} @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/docs/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
configure_file(docs/brasswick-server.service.in ${PROJECT_BINARY_DIR}/docs/brasswick-server.service @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/docs/brasswick-server.service DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY LICENSES DESTINATION ${CMAKE_INSTALL_DOCDIR})
