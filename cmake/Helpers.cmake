# sawrooms_batch_sources(target): compile the target's sources in batches (SAWROOMS_BATCH_SOURCES).
# Eight files a batch, each batch one generated source that includes them: the shared headers and
# templates are compiled once per batch, and the game and its test program still give both cores of a
# small machine work to the end. A file whose local helpers share a name with a neighbour's is listed
# in sawrooms_compile_alone() where its folder lists its sources. The batches are made once the
# folder's build file has been read, so that those lists are known.
function(sawrooms_batch_sources target)
  if(SAWROOMS_BATCH_SOURCES)
    # Deferred arguments are read when the call runs: the name goes in as it stands now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL sawrooms_make_batches [[${target}]])")
  endif()
endfunction()

# sawrooms_compile_alone(file ...): these sources of this folder stay out of every batch.
function(sawrooms_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SAWROOMS_COMPILE_ALONE ON)
endfunction()

function(sawrooms_make_batches target)
  get_target_property(sources ${target} SOURCES)
  set(kept "")
  set(batch "")
  set(batches "")
  set(count 0)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_source_file_property(alone ${source} SAWROOMS_COMPILE_ALONE)
    if(NOT path MATCHES "\\.cpp$" OR alone)
      list(APPEND kept ${source})
      continue()
    endif()
    string(APPEND batch "#include \"${path}\"\n")
    math(EXPR count "${count} + 1")
    list(LENGTH batches made)
    if(count EQUAL 8)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}-${made}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "${batch}")
      list(APPEND batches ${file})
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  if(count GREATER 0)
    list(LENGTH batches made)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}-${made}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${batch}")
    list(APPEND batches ${file})
  endif()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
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
