# Locates one JDK for the JNI code: jni.h to compile against, libjvm for the tests that start a JVM,
# and javac for their Java stand-ins. All three come from the JDK of the javac found (JAVA_HOME
# chooses it), so the classes compiled always load in the JVM started.
# Include it in each folder that needs it: the results are set in the including folder's scope.
#   POP_JDK_FOUND, POP_JDK_HOME, POP_JNI_INCLUDE_DIRS, POP_JVM_LIBRARY, POP_JAVAC

set(POP_JDK_FOUND FALSE)
find_package(Java 11 QUIET COMPONENTS Development)
if(Java_JAVAC_EXECUTABLE)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} pop_javac_real)
  get_filename_component(pop_jdk_bin ${pop_javac_real} DIRECTORY)
  get_filename_component(POP_JDK_HOME ${pop_jdk_bin} DIRECTORY)
  if(CMAKE_SYSTEM_NAME STREQUAL "Darwin")
    set(pop_jni_platform darwin)
  else()
    set(pop_jni_platform linux)
  endif()
  find_library(POP_JVM_LIBRARY NAMES jvm PATHS ${POP_JDK_HOME}/lib/server NO_DEFAULT_PATH)
  if(EXISTS ${POP_JDK_HOME}/include/jni.h AND POP_JVM_LIBRARY)
    set(POP_JDK_FOUND TRUE)
    set(POP_JNI_INCLUDE_DIRS ${POP_JDK_HOME}/include ${POP_JDK_HOME}/include/${pop_jni_platform})
    set(POP_JAVAC ${Java_JAVAC_EXECUTABLE})
    message(STATUS "JDK for the JNI code: ${POP_JDK_HOME}")
  endif()
endif()

# pop_jvm_test(NAME JAVA <folder> DEPS ...): a GoogleTest program of the current folder's android/*.cpp
# that runs the Android code for real against a JVM started inside it (tests/engine/platform/android's
# TestJvm and TestBridge), with the Java stand-ins of the Android classes below <folder> compiled for
# it; the stand-ins record what reaches them.
function(pop_jvm_test name)
  cmake_parse_arguments(ARG "" "JAVA" "DEPS" ${ARGN})
  file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS ${ARG_JAVA}/*.java)
  set(java_classes ${CMAKE_CURRENT_BINARY_DIR}/${name}-classes)
  add_custom_command(
    OUTPUT ${java_classes}/stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${java_classes}
    COMMAND ${POP_JAVAC} --release 11 -Xlint:all -Werror -d ${java_classes} ${java_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${java_classes}/stamp
    DEPENDS ${java_sources}
    COMMENT "Compiling the Java stand-ins of the Android classes for ${name}"
    VERBATIM)
  add_custom_target(${name}_java_stand_ins DEPENDS ${java_classes}/stamp)

  set(harness ${PROJECT_SOURCE_DIR}/tests/engine/platform/android)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/android/*.cpp)
  list(APPEND test_sources ${harness}/TestJvm.cpp ${harness}/TestBridge.cpp ${harness}/SanitizerDefaults.cpp)
  list(REMOVE_DUPLICATES test_sources)
  add_executable(${name} ${test_sources})
  add_dependencies(${name} ${name}_java_stand_ins)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${POP_JVM_LIBRARY} GTest::gmock GTest::gtest_main)
  get_filename_component(jvm_dir ${POP_JVM_LIBRARY} DIRECTORY)
  set_target_properties(${name} PROPERTIES BUILD_RPATH ${jvm_dir})
  pop_target_options(${name})
  # The leak check excuses what the JVM keeps for itself (see SanitizerDefaults.cpp).
  target_compile_definitions(${name} PRIVATE
    POP_TEST_CLASS_PATH="${java_classes}"
    POP_JVM_LEAK_SUPPRESSIONS="${harness}/jvm.supp")
  pop_discover_tests(${name})
endfunction()
