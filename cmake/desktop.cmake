# The menu entry and the software centre's page; the icons are baked with the other assets.

set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
configure_file(${desktop}/brasswick.desktop.in ${PROJECT_BINARY_DIR}/desktop/${BRASSWICK_ID}.desktop @ONLY)
configure_file(${desktop}/brasswick.metainfo.xml.in ${PROJECT_BINARY_DIR}/desktop/${BRASSWICK_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${BRASSWICK_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${BRASSWICK_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
