# One static library per layer, each seeing only its own headers and those of
# the layers it links.
#
# All code includes by the layer's folder ("basis/bars.h", "methods/enlargement/
# qovb103.h"), so src/ itself is on no include path. Each layer gets an include
# root of its own in the build folder holding one link to its source folder;
# linking a layer passes its root on. A header of a layer that a target does not
# link is therefore not found: an include upwards (or sideways, between method
# groups) fails to compile.
#
#   qov_layer(<name> <folder> [<linked layer>...] [EXCLUDE <file>...] [ONLY <file>...]
#             [EXTRA <source>...])
#
# ONLY takes just the files named of the folder (two layers may share one).

function(qov_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 L "" "" "EXCLUDE;EXTRA;ONLY")
  if(TARGET ${name})
    message(FATAL_ERROR "Layer '${name}' (${folder}) has the name of a target that exists already")
  endif()
  if(L_ONLY)
    list(TRANSFORM L_ONLY PREPEND ${PROJECT_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  endif()
  foreach(file IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${file})
  endforeach()
  list(APPEND sources ${L_EXTRA})

  # <build>/layers/<name>/<folder below src> -> <source>/<folder>
  string(REGEX REPLACE "^src/" "" below_src ${folder})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${below_src} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${below_src})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${below_src} SYMBOLIC)
  endif()

  if(sources)
    add_library(${name} STATIC ${sources})
    # A section per function, so that the linker can lay out the functions
    # calculations run together (cmake/hot-functions.txt).
    target_compile_options(${name} PRIVATE -ffunction-sections)
    target_include_directories(${name} PUBLIC ${root})
    if(L_UNPARSED_ARGUMENTS)
      target_link_libraries(${name} PUBLIC ${L_UNPARSED_ARGUMENTS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    if(L_UNPARSED_ARGUMENTS)
      target_link_libraries(${name} INTERFACE ${L_UNPARSED_ARGUMENTS})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY QOV_LAYERS ${name})
endfunction()

# A test that the layering holds: a probe source including headers of layers
# below compiles; probes including a header of a layer above do not, failing
# on exactly that header; and no source reaches another folder by "../".
function(qov_layer_tests)
  set(probes ${PROJECT_SOURCE_DIR}/tests/layers)
  add_library(layer_probe_below OBJECT EXCLUDE_FROM_ALL ${probes}/basis_includes_below.cpp)
  target_link_libraries(layer_probe_below PRIVATE basis)

  add_library(layer_probe_basis_up OBJECT EXCLUDE_FROM_ALL ${probes}/includes_shell.cpp)
  target_link_libraries(layer_probe_basis_up PRIVATE basis)
  add_library(layer_probe_platform_up OBJECT EXCLUDE_FROM_ALL ${probes}/includes_toolkit.cpp)
  target_link_libraries(layer_probe_platform_up PRIVATE platform)
  # The formulas of basis do not see the toolkit (only its dialog helpers do).
  add_library(layer_probe_formulas_up OBJECT EXCLUDE_FROM_ALL ${probes}/includes_toolkit.cpp)
  target_link_libraries(layer_probe_formulas_up PRIVATE basis_formulas)
  set(up layer_probe_basis_up=shell/types.h layer_probe_platform_up=toolkit/model.h
         layer_probe_formulas_up=toolkit/model.h)
  if(QOV_GROUPS)
    list(GET QOV_GROUPS 0 group)
    add_library(layer_probe_group_up OBJECT EXCLUDE_FROM_ALL ${probes}/includes_shell.cpp)
    target_link_libraries(layer_probe_group_up PRIVATE ${group})
    list(APPEND up layer_probe_group_up=shell/types.h)
  endif()

  add_test(NAME Layers.OnlyDownwardIncludesBuild
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DBELOW=layer_probe_below "-DUP=${up}"
            -P ${probes}/check_layers.cmake)
  # It runs the build tool in this build folder: not beside another such run.
  set_tests_properties(Layers.OnlyDownwardIncludesBuild PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endfunction()
