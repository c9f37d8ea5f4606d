# Each layer is one static library made of every source below its folder (less the EXCLUDE
# subfolders, which are layers of their own), so adding a class needs no edit here. A folder with
# no sources yet gives an interface library.
function(vestique_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ARG_DIR}/${sub}/")
  endforeach()
  if(srcs)
    add_library(vestique_${name} STATIC ${srcs})
    target_include_directories(vestique_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(vestique_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(vestique_${name} INTERFACE)
    target_include_directories(vestique_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(vestique_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test binary per area under tests/<area>, labelled with the area.
# Shared test helpers live in tests/support and are compiled into every binary. EXCLUDE names
# subfolders that are built as targets of their own.
function(vestique_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp")
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${area}/${sub}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*.cpp")
  add_executable(${area}_tests ${srcs} ${support})
  target_include_directories(${area}_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${area}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${area}_tests PRIVATE
    VESTIQUE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VESTIQUE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${area}_tests PROPERTIES LABELS ${area} DISCOVERY_TIMEOUT 60)
endfunction()
