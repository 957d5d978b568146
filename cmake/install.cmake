# Installation as a desktop application: `cmake --install build --prefix ~/.local`
# puts the program in bin/, its help in share/tide98/, the menu entry in
# share/applications/ and its icon in share/icons/hicolor/scalable/apps/.
#
# The layout is fixed, not taken from GNUInstallDirs: the installed program
# finds its help at ../share/tide98 from its own folder, and knows that it is
# installed because that folder is named bin.

set(TIDE_HELP_FILES ${PROJECT_SOURCE_DIR}/data/help/TIDE.html)
file(GLOB TIDE_HELP_IMAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/icons/*.svg)

install(TARGETS tide98 RUNTIME DESTINATION bin)
# The program looks for its platform module beside it, then in ../lib/tide98.
if(TIDE_QT)
  install(TARGETS tide98_qt LIBRARY DESTINATION lib/tide98)
endif()
install(FILES ${TIDE_HELP_FILES} DESTINATION share/tide98)
install(FILES ${TIDE_HELP_IMAGES} DESTINATION share/tide98/icons)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tide98.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/tide98.svg DESTINATION share/icons/hicolor/scalable/apps)

# A program run from its build folder finds its help beside it, as an
# installed one finds it in share/tide98; the copies follow every edit.
foreach(file ${TIDE_HELP_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
endforeach()
foreach(file ${TIDE_HELP_IMAGES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${CMAKE_BINARY_DIR}/icons/${name} COPYONLY)
endforeach()
