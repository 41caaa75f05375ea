# brumbix_layer(<target> <folder> [EXCLUDE <folder>...] DEPS <targets>...)
# One static library per layer, made of every source in its folder. A layer with no sources yet has no
# target; its dependants then link the layers below it directly.
function(brumbix_layer target dir)
  cmake_parse_arguments(L "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ex}/")
  endforeach()
  set(deps "")
  foreach(d IN LISTS L_DEPS)
    if(TARGET ${d})
      list(APPEND deps ${d})
    elseif(DEFINED BRUMBIX_LAYER_FALLBACK_${d})
      list(APPEND deps ${BRUMBIX_LAYER_FALLBACK_${d}})
    endif()
  endforeach()
  if(NOT sources)
    set(BRUMBIX_LAYER_FALLBACK_${target} "${deps}" CACHE INTERNAL "")
    return()
  endif()
  add_library(${target} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY BRUMBIX_LAYERS ${target})
  set_property(GLOBAL PROPERTY BRUMBIX_LAYER_DEPS_${target} ${deps})
  if(TARGET brumbix_check_layers)
    add_dependencies(${target} brumbix_check_layers)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${deps} PRIVATE brumbix_flags)
  target_link_libraries(${target} INTERFACE brumbix_flags)
endfunction()

# brumbix_test_suite(<name> <folder> DEPS <targets>...): one GoogleTest program per test folder.
function(brumbix_test_suite name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(deps "")
  foreach(d IN LISTS T_DEPS)
    if(TARGET ${d})
      list(APPEND deps ${d})
    elseif(DEFINED BRUMBIX_LAYER_FALLBACK_${d})
      list(APPEND deps ${BRUMBIX_LAYER_FALLBACK_${d}})
    endif()
  endforeach()
  add_executable(${name} ${sources})
  brumbix_link_layers(${name} ${deps})
  target_link_libraries(${name} PRIVATE brumbix_test_support GTest::gtest GTest::gmock GTest::gtest_main
    brumbix_flags)
  # The environment goes through env(1): gtest_discover_tests splits a list given as ENVIRONMENT, so that
  # only its first variable would reach the tests.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;BRUMBIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};BRUMBIX_BINARY_DIR=${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# brumbix_runtime(): one shared library per layer, brumbix_<layer>_shared, holding its layer whole (so that
# classes that register themselves by name are never dropped) and linking the shared library of the
# layers below it. --no-undefined makes a call into a layer above fail at link time, and each program
# links only its own layer and below while carrying only its own code. brumbix_runtime is every layer.
function(brumbix_runtime)
  get_property(layers GLOBAL PROPERTY BRUMBIX_LAYERS)
  set(all "")
  foreach(l IN LISTS layers)
    # A library needs a source of its own; everything else comes from the layer.
    set(anchor ${PROJECT_BINARY_DIR}/${l}_shared.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "// The layer ${l}, linked whole.\n")
    add_library(${l}_shared SHARED ${anchor})
    add_dependencies(${l}_shared ${l})
    get_property(deps GLOBAL PROPERTY BRUMBIX_LAYER_DEPS_${l})
    set(below "")
    foreach(d IN LISTS deps)
      if(d IN_LIST layers)
        list(APPEND below ${d}_shared)
      else()
        list(APPEND below ${d})
      endif()
    endforeach()
    # The archive goes in as a file: linking the target would copy the static layers below it in too.
    target_link_options(${l}_shared PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${l}>"
      "LINKER:--no-whole-archive" "LINKER:--no-undefined")
    set_property(TARGET ${l}_shared APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:${l}>")
    target_link_libraries(${l}_shared PUBLIC ${below} brumbix_flags)
    target_include_directories(${l}_shared INTERFACE ${PROJECT_SOURCE_DIR}/src)
    # A layer that a program only loads for the classes it registers has no symbol the program calls:
    # the program keeps it all the same.
    target_link_options(${l}_shared INTERFACE "LINKER:--no-as-needed")
    list(APPEND all ${l}_shared)
  endforeach()
  add_library(brumbix_runtime INTERFACE)
  target_link_libraries(brumbix_runtime INTERFACE ${all})
endfunction()

# Links the shared library of each layer among deps; other targets are linked as they are.
function(brumbix_link_layers target)
  get_property(layers GLOBAL PROPERTY BRUMBIX_LAYERS)
  set(libs "")
  foreach(d IN LISTS ARGN)
    if(d IN_LIST layers)
      list(APPEND libs ${d}_shared)
    else()
      list(APPEND libs ${d})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

# brumbix_check_layers(): a build step that fails when a file under src/ includes a header of a layer
# above its own (scripts/check-layers). Call it before the first brumbix_layer.
function(brumbix_check_layers)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-layers ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-layers ${PROJECT_SOURCE_DIR}/CMakeLists.txt ${files}
    COMMENT "Checking that no layer includes a layer above it"
    VERBATIM)
  add_custom_target(brumbix_check_layers ALL DEPENDS ${stamp})
endfunction()
