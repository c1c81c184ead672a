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
