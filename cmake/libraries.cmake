# The general libraries, each as a target `lib::<name>`.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# A library's compile definitions would differ from those of the precompiled header, so each is
# reduced to its include folders and link flags.
function(plume_find name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES} Threads::Threads)
endfunction()

plume_find(benchmark benchmark)
plume_find(bullet bullet)
plume_find(curl libcurl)
plume_find(fmt fmt)
plume_find(fonts freetype2 harfbuzz icu-uc fontconfig)
plume_find(gles glesv2 egl)
plume_find(gtest gmock_main)
plume_find(httplib cpp-httplib)
plume_find(lz4 liblz4)
plume_find(openal openal)
plume_find(openssl openssl)
plume_find(protobuf protobuf)
plume_find(rsvg librsvg-2.0)
plume_find(sdl sdl2)
plume_find(sqlite sqlite3)
plume_find(stb stb)

# The compiled cpp-httplib lays out its classes by these definitions.
target_compile_options(lib::httplib INTERFACE ${httplib_CFLAGS_OTHER})
