# Helpers that give every target of the project the same language level, warnings and
# sanitizer settings.

if(FOOTBALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every target for the fuzzer's coverage and for memory and undefined
# behaviour errors; only the fuzz targets link the fuzzer itself (fuzz/).
if(FOOTBALL_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsanitize=fuzzer-no-link,address,undefined>
                      $<$<COMPILE_LANGUAGE:CXX>:-fno-sanitize-recover=undefined> -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(football_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # g++ 12's optimiser reports impossible overlaps and sizes inside the standard library's string
  # copies (-Wrestrict, -Wstringop-overread) for plain string concatenation; those two checks are
  # off for it so that real warnings stay visible.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overread)
  endif()
endfunction()

# football_library(name SOURCES ... [DEPS ...]): a static library rooted at the top of the tree,
# so that includes read "engine/core/Vector3.h".
function(football_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  football_warnings(${name})
endfunction()

# A program of the project linked against its DEPS, with includes rooted at the top of the tree.
function(football_program name sources deps)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${deps})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  football_warnings(${name})
endfunction()

# football_test(name SOURCES ... DEPS ...): a GoogleTest program whose tests CTest discovers. The
# time limit only catches a hung test: the whole-season and twenty-seed match tests take a few
# minutes under the sanitizers on a busy machine.
function(football_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  football_program(${name} "${ARG_SOURCES}" "${ARG_DEPS};GTest::gtest;GTest::gtest_main")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# football_benchmark(name SOURCES ... DEPS ...): a Google Benchmark program (release builds only;
# see bench/CMakeLists.txt).
function(football_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  football_program(${name} "${ARG_SOURCES}" "${ARG_DEPS};benchmark::benchmark;benchmark::benchmark_main")
endfunction()
