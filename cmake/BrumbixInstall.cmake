# `cmake --install`: the game, its layers' shared libraries, its packed assets and content, a desktop
# entry and an icon, in the GNUInstallDirs places. The installed game finds its files from its own
# executable, so the tree may be moved or installed under DESTDIR.
include(GNUInstallDirs)

# A path under the prefix as seen from the executable's folder; an absolute one stays as it is.
function(brumbix_from_bindir out dir)
  if(IS_ABSOLUTE ${dir})
    set(${out} ${dir} PARENT_SCOPE)
  else()
    file(RELATIVE_PATH rel /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${dir})
    set(${out} ${rel} PARENT_SCOPE)
  endif()
endfunction()

set(BRUMBIX_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/brumbix)
set(BRUMBIX_INSTALL_LIB ${CMAKE_INSTALL_LIBDIR}/brumbix)
brumbix_from_bindir(data_from_bin ${BRUMBIX_INSTALL_DATA})
brumbix_from_bindir(lib_from_bin ${BRUMBIX_INSTALL_LIB})
target_compile_definitions(brumbix PRIVATE BRUMBIX_DATA_FROM_BIN="${data_from_bin}")

get_property(layers GLOBAL PROPERTY BRUMBIX_LAYERS)
set(layer_libs "")
foreach(l IN LISTS layers)
  list(APPEND layer_libs ${l}_shared)
endforeach()
# The layers are private to the game: they go in a folder of their own, found through the run path.
set_target_properties(${layer_libs} PROPERTIES INSTALL_RPATH "$ORIGIN")
if(IS_ABSOLUTE ${lib_from_bin})
  set_target_properties(brumbix PROPERTIES INSTALL_RPATH "${lib_from_bin}")
else()
  set_target_properties(brumbix PROPERTIES INSTALL_RPATH "$ORIGIN/${lib_from_bin}")
endif()
install(TARGETS brumbix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${layer_libs} LIBRARY DESTINATION ${BRUMBIX_INSTALL_LIB})

# The package folder as the build made it (archives, native settings, atlases), and the content tree
# that the built-in loaders read; the art sources are built into the atlases and stay behind.
install(DIRECTORY ${BRUMBIX_ASSET_DIR}/ DESTINATION ${BRUMBIX_INSTALL_DATA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${BRUMBIX_INSTALL_DATA}/content
  PATTERN Art EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/dist/brumbix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/brumbix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(RSVG_CONVERT)
  set(icon_pngs "")
  foreach(size IN ITEMS 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/brumbix.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${png}
        ${PROJECT_SOURCE_DIR}/dist/brumbix.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/dist/brumbix.svg
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(brumbix_icon ALL DEPENDS ${icon_pngs})
endif()
