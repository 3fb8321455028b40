# Fails when a source file stands directly in engine/, base/, model/ or app/ rather
# than in the concern folder it belongs to. Only the files that serve the
# whole module may stay at its root.
#   cmake -DZEMBRIO_SOURCE_DIR=<repository> -P check-roots.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ZEMBRIO_SOURCE_DIR)
  message(FATAL_ERROR "ZEMBRIO_SOURCE_DIR is not set")
endif()

set(allowed_engine)
set(allowed_base)
set(allowed_model)
set(allowed_app appobject.h appobject.cpp)

set(faults)
foreach(module engine base model app)
  if(NOT IS_DIRECTORY "${ZEMBRIO_SOURCE_DIR}/${module}")
    list(APPEND faults "${module}/ is missing")
    continue()
  endif()
  file(GLOB found RELATIVE "${ZEMBRIO_SOURCE_DIR}/${module}"
    "${ZEMBRIO_SOURCE_DIR}/${module}/*.cpp" "${ZEMBRIO_SOURCE_DIR}/${module}/*.h")
  list(SORT found)
  foreach(name IN LISTS found)
    if(NOT name IN_LIST allowed_${module})
      list(APPEND faults "${module}/${name}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${count} source files stand at a module's root instead of in a concern folder:\n  ${listed}")
endif()
message(STATUS "engine/, base/, model/ and app/ hold no stray source files at their roots")
