# pop_library(NAME DEPS ...): a static library of every .cpp in the current folder.
function(pop_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  pop_target_options(${name})
  set_property(GLOBAL APPEND PROPERTY POP_LIBRARIES ${name})
endfunction()

# pop_test(NAME DEPS ...): one GoogleTest program of every .cpp in the current folder.
function(pop_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  pop_target_options(${name})
  pop_quiet_gcc12_string_false_positives(${name})
  pop_discover_tests(${name})
endfunction()

# GCC 12 at -O2 takes `"literal" + std::string` and small vector copies, inlined, for overlapping or
# oversized copies (its bugs 105651 and 105329). Test programs build such names and bytes in every
# other line, so in their optimised builds only these three warnings are off; the game's own code keeps
# them and is rewritten where they fire.
function(pop_quiet_gcc12_string_false_positives name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread>)
  endif()
endfunction()

# pop_discover_tests(TARGET): one ctest test per GoogleTest test of the program.
# A ctest name is the test's own name (a table's case by its name), without the printed parameter.
# The tests' temporary folders live in this build's own folder, so builds of other checkouts running
# the same tests at the same time never share (and delete) each other's files. The tests read the
# assets of this source tree wherever they run from.
function(pop_discover_tests name)
  set(tmp ${PROJECT_BINARY_DIR}/test-tmp)
  file(MAKE_DIRECTORY ${tmp})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300
                       ENVIRONMENT "TMPDIR=${tmp}"  # one value each: the discovery splits lists
                       ENVIRONMENT_MODIFICATION "POP_ASSETS_DIR=set:${PROJECT_SOURCE_DIR}/assets")
endfunction()

function(pop_target_options name)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  if(POP_WARNINGS_AS_ERRORS)
    target_compile_options(${name} PRIVATE -Werror)
  endif()
  if(POP_SANITIZE)
    target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${name} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
