# Cross builds for the phones: where the libraries built for the target are found, and the form the
# game takes there (Android: libmain.so, loaded by SDLActivity; iOS: an app bundle).
if(ANDROID)
  if(NOT POP_ANDROID_DEPS)
    message(FATAL_ERROR "Android: set POP_ANDROID_DEPS to the folder of the native libraries built for each ABI")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${POP_ANDROID_DEPS}/${ANDROID_ABI})
  list(APPEND CMAKE_PREFIX_PATH ${POP_ANDROID_DEPS}/${ANDROID_ABI})
endif()
