# sawrooms_batch_sources(target): compile the target's sources in batches (SAWROOMS_BATCH_SOURCES).
# Eight files a batch: the shared headers and templates are compiled once per batch, and the game
# and its test program still give both cores of a small machine work to the end. A file whose local
# helpers share a name with a neighbour's is marked SKIP_UNITY_BUILD_INCLUSION where it is listed.
function(sawrooms_batch_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${SAWROOMS_BATCH_SOURCES} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# sawrooms_library(name SOURCES ... DEPS ... [PCH set]): one library per source folder, compiled in
# batches with the precompiled header set of its layer (cmake/Precompiled.cmake; "engine" unless named).
function(sawrooms_library name)
  cmake_parse_arguments(ARG "" "PCH" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(NOT ARG_PCH)
    set(ARG_PCH engine)
  endif()
  sawrooms_precompile(${name} ${ARG_PCH})
  sawrooms_batch_sources(${name})
endfunction()

# sawrooms_tests(name SOURCES ... DEPS ...): one test program per library, each test a CTest entry.
function(sawrooms_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  sawrooms_precompile(${name} tests)
  sawrooms_batch_sources(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SAWROOMS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# sawrooms_bench(name SOURCES ... DEPS ...): a benchmark program (never run by CTest).
function(sawrooms_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
