# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread model
# (std::thread and std::mutex need it). Used for Qt, for the plotting library and
# for the program alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# Libraries and headers for Windows only from the mingw sysroot and from the
# prefixes handed in through CMAKE_PREFIX_PATH; programs (moc, rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler writes file names into the objects (__FILE__ in Qt's messages, debug
# information): source and build folder are mapped to fixed names, so that nothing
# of the build machine's folders ships and the binaries do not change with them. The
# build folder comes last because it may lie inside the source folder: the last
# matching map wins.
foreach(language C CXX)
    string(APPEND CMAKE_${language}_FLAGS_INIT
           " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=src -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endforeach()
