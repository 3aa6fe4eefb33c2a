# The floors of the modules: a library may include and link only modules of
# its own floor or of floors below it. vardo_check_floors() runs once every
# library is declared and stops the configuration at the first breach.
#
# A module is the folder of a library ("forest/model"); its floor comes from
# the first pattern that matches it. A new module without a floor is an error,
# so that its place is decided when it is added.
set(VARDO_FLOORS
  "platform/.*"                0
  "framework/.*"               1
  "dialogs/(utils|questions|forms|species|tables|conditions|launch|datadirs|phspom)" 2
  "forest/.*"                  3
  "storage/.*"                 4
  "unit/.*"                    5
  "dialogs/(unitlist|uiscript|phspomwriter|lhpdb)" 6
  "script/.*"                  7
  "(programs|tools|bench)/.*"  8)

function(vardo_floor_of module out)
  set(floor "")
  list(LENGTH VARDO_FLOORS n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET VARDO_FLOORS ${i} pattern)
    list(GET VARDO_FLOORS ${j} value)
    if(module MATCHES "^(${pattern})$")
      set(floor ${value})
      break()
    endif()
  endforeach()
  set(${out} "${floor}" PARENT_SCOPE)
endfunction()

# The module of a source folder: its first two path components under the root.
function(vardo_module_of dir out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REGEX MATCH "^[^/]+/[^/]+" module "${rel}")
  if(NOT module)
    set(module "${rel}")
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

function(vardo_check_floors)
  get_property(libraries GLOBAL PROPERTY VARDO_LIBRARIES)
  set(breaches "")
  foreach(lib ${libraries})
    get_target_property(dir ${lib} SOURCE_DIR)
    vardo_module_of(${dir} module)
    vardo_floor_of(${module} floor)
    if(floor STREQUAL "")
      list(APPEND breaches "${module} (library ${lib}) has no floor in cmake/VardoFloors.cmake")
      continue()
    endif()
    # Libraries it links.
    get_target_property(links ${lib} LINK_LIBRARIES)
    foreach(dep ${links})
      if(TARGET ${dep} AND dep IN_LIST libraries)
        get_target_property(depdir ${dep} SOURCE_DIR)
        vardo_module_of(${depdir} depmodule)
        vardo_floor_of(${depmodule} depfloor)
        if(NOT depfloor STREQUAL "" AND depfloor GREATER floor)
          list(APPEND breaches "${lib} (${module}, floor ${floor}) links ${dep} (${depmodule}, floor ${depfloor})")
        endif()
      endif()
    endforeach()
    # Headers its sources and the headers beside them include.
    get_target_property(sources ${lib} SOURCES)
    file(GLOB headers ${dir}/*.h)
    foreach(src ${sources} ${headers})
      if(NOT IS_ABSOLUTE ${src})
        set(src ${dir}/${src})
      endif()
      if(NOT EXISTS ${src} OR src MATCHES "_autogen/")
        continue()
      endif()
      file(STRINGS ${src} includes REGEX "^#include \"[a-z]+/[a-z0-9_]+/")
      foreach(line ${includes})
        string(REGEX MATCH "\"([a-z]+/[a-z0-9_]+)/" _ "${line}")
        set(target_module ${CMAKE_MATCH_1})
        vardo_floor_of(${target_module} incfloor)
        if(NOT incfloor STREQUAL "" AND incfloor GREATER floor)
          file(RELATIVE_PATH relsrc ${CMAKE_SOURCE_DIR} ${src})
          list(APPEND breaches "${relsrc} (${module}, floor ${floor}) includes ${target_module} (floor ${incfloor})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(breaches)
    list(JOIN breaches "\n  " text)
    message(FATAL_ERROR "Modules above their floor (cmake/VardoFloors.cmake):\n  ${text}")
  endif()
endfunction()
