# `cmake --install` gives a game that runs from any folder: the program in bin, its data beside
# it in share/plume/data, where the program looks when no data folder stands next to it, and the
# desktop entry with its icon.
include(GNUInstallDirs)
install(TARGETS plume RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PLUME_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/plume/data)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/plume.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLUME_DATA_DIR}/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME plume.png)
