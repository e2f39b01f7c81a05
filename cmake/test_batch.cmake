# Writes one batch of test units (see cmake/test_batches.cmake).
#   cmake -DOUT=<file> -DROOT=<tests folder> -DFILES=<unit|unit...> -P test_batch.cmake
#
# Every header the units include is included first, at global scope, in the
# order met; then each unit is included inside a namespace named for it. The
# unit's own includes are then no-ops (every header has a guard), and what a
# unit defines (its anonymous namespace, its helpers, its fixtures) stays apart
# from the other units of the batch, as when it was compiled alone.
string(REPLACE "|" ";" FILES "${FILES}")
set(hoisted "")
set(body "")
foreach(rel IN LISTS FILES)
  file(STRINGS ${ROOT}/${rel} lines REGEX "^#include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]*//.*$" "" line "${line}")
    # A list of entries (.inc) is meant to be expanded where it is included.
    if(line MATCHES "\\.inc\"$")
      continue()
    endif()
    # A header beside the unit is named from tests/, where the batch finds it.
    if(line MATCHES "^#include[ \t]*\"([^\"]+)\"$")
      set(header ${CMAKE_MATCH_1})
      get_filename_component(folder ${rel} DIRECTORY)
      if(NOT EXISTS ${ROOT}/${header} AND EXISTS ${ROOT}/${folder}/${header})
        set(line "#include \"${folder}/${header}\"")
      endif()
    endif()
    list(FIND hoisted "${line}" at)
    if(at EQUAL -1)
      list(APPEND hoisted "${line}")
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "${rel}" id)
  string(APPEND body "namespace qov_unit_${id} {\n#include \"${rel}\"\n}  // namespace qov_unit_${id}\n")
endforeach()
string(REPLACE ";" "\n" hoisted "${hoisted}")
set(text "// A batch of test units, written by cmake/test_batch.cmake: do not edit.\n${hoisted}\n\n${body}")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    file(TOUCH_NOCREATE ${OUT})
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
