# Test units compiled in batches: most of a test unit's compile time goes to
# the same headers (the test framework, the standard library, the test
# support), so a batch of units parses them once.
#
#   qov_test_batches(<target> <size> <unit>...)
#
# Units are batched by folder, <size> to a batch, in name order, and added to
# <target>. A unit is compiled alone where batching could change it: one with
# definitions of its own (COMPILE_DEFINITIONS), one that opens a namespace of
# the program (its names would no longer be the program's), one not named
# *_test.cpp (support code defines what headers declare). The batch files are
# written at build time from the units' own includes, and their text holds
# paths below tests/ only, so a clone in another folder hits the compiler cache.
function(qov_test_batches target size)
  set(root ${PROJECT_SOURCE_DIR}/tests)
  set(out_dir ${PROJECT_BINARY_DIR}/test-batches/${target})
  set(alone)
  set(by_folder)
  foreach(src IN LISTS ARGN)
    get_source_file_property(defs ${src} COMPILE_DEFINITIONS)
    file(STRINGS ${src} opens REGEX "^namespace qov")
    if(NOT src MATCHES "_test\\.cpp$" OR defs OR opens)
      list(APPEND alone ${src})
      continue()
    endif()
    file(RELATIVE_PATH rel ${root} ${src})
    get_filename_component(folder ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST by_folder)
      list(APPEND by_folder ${key})
      set(units_${key})
    endif()
    list(APPEND units_${key} ${rel})
  endforeach()
  target_sources(${target} PRIVATE ${alone})
  foreach(key IN LISTS by_folder)
    list(SORT units_${key})
    list(LENGTH units_${key} count)
    set(n 0)
    set(first 0)
    while(first LESS count)
      math(EXPR last "${first} + ${size} - 1")
      if(last GREATER_EQUAL count)
        math(EXPR last "${count} - 1")
      endif()
      set(units)
      set(deps)
      foreach(i RANGE ${first} ${last})
        list(GET units_${key} ${i} rel)
        list(APPEND units ${rel})
        list(APPEND deps ${root}/${rel})
      endforeach()
      set(out ${out_dir}/${key}_${n}.cpp)
      string(REPLACE ";" "|" units_arg "${units}")
      add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DROOT=${root} "-DFILES=${units_arg}"
                -P ${PROJECT_SOURCE_DIR}/cmake/test_batch.cmake
        DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/test_batch.cmake
        COMMENT "Batching the tests of ${key} (${n})" VERBATIM)
      target_sources(${target} PRIVATE ${out})
      # A fixture in a unit's anonymous namespace is the base of its tests,
      # which GCC accepts silently in a main file and warns of in an included
      # one: in a batch every unit is an included one.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${out} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
      math(EXPR n "${n} + 1")
      math(EXPR first "${last} + 1")
    endwhile()
  endforeach()
endfunction()
