# Run by CTest: BELOW is a probe target that includes headers of lower layers
# and must build; UP holds target=header pairs, probes that include a header of
# a higher layer and must fail on that header.
function(build target result output)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${rc} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

build(${BELOW} rc out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BELOW} includes only lower layers but did not build:\n${out}")
endif()
message(STATUS "${BELOW}: builds")

foreach(pair IN LISTS UP)
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 target)
  list(GET pair 1 header)
  build(${target} rc out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${target} includes ${header} of a higher layer and still built")
  endif()
  string(FIND "${out}" "${header}: No such file or directory" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${target} failed, but not on the upward include ${header}:\n${out}")
  endif()
  message(STATUS "${target}: ${header} not found, as it must be")
endforeach()

# "../" would reach another layer's folder past the include roots.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
foreach(file IN LISTS sources)
  file(STRINGS ${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  if(hits)
    message(FATAL_ERROR "${file} includes by a relative path upwards: ${hits}")
  endif()
endforeach()
