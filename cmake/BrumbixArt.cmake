# The UI art. Every SVG under content/Art/<Atlas>/ is rasterised at its own size with rsvg-convert and
# packed with the others of its folder into ${BRUMBIX_ATLAS_DIR}/<Atlas>.png and <Atlas>.spriteatlas, and
# the page's pixels into <Atlas>.texture (unpacked at load with no PNG decode).
set(BRUMBIX_ATLAS_DIR ${PROJECT_BINARY_DIR}/assets/Atlas)
find_program(RSVG_CONVERT rsvg-convert)
set(art_outputs "")
if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert (librsvg2-bin) is missing: the UI art is not built")
else()
  file(GLOB art_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/Art/*)
  foreach(dir IN LISTS art_dirs)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(atlas ${dir} NAME)
    file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    set(pngs "")
    foreach(svg IN LISTS svgs)
      get_filename_component(name ${svg} NAME_WE)
      set(png ${PROJECT_BINARY_DIR}/art/${atlas}/${name}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/art/${atlas}
        COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
        DEPENDS ${svg}
        VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
    set(atlas_files ${BRUMBIX_ATLAS_DIR}/${atlas}.png ${BRUMBIX_ATLAS_DIR}/${atlas}.spriteatlas
      ${BRUMBIX_ATLAS_DIR}/${atlas}.texture)
    add_custom_command(OUTPUT ${atlas_files}
      COMMAND brumbix_atlas --name ${atlas} --out ${BRUMBIX_ATLAS_DIR} --svg-dir ${dir} ${pngs}
      DEPENDS brumbix_atlas ${pngs} ${svgs}
      COMMENT "Packing the ${atlas} atlas"
      VERBATIM)
    list(APPEND art_outputs ${atlas_files})
  endforeach()
endif()
add_custom_target(brumbix_art ALL DEPENDS ${art_outputs})
# Run from the build folder, the game reads its atlases from the build tree.
target_compile_definitions(brumbix PRIVATE BRUMBIX_ATLAS_DIR="${BRUMBIX_ATLAS_DIR}")
