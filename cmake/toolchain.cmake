# How every file of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The baker writes the game's data here, and the programs look for it beside their own folder.
set(PLUME_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# Fused multiply-add would make a game differ from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(PLUME_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(PLUME_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS PLUME_SANITIZED)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The sloppiness lets the cache serve files that use the precompiled header.
  # Given through the environment, which every version of ccache reads.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  # Each segment on pages of its own: otherwise this mold may leave a small thread-local section
  # outside every segment when the code ends just short of a page, and the loader then refuses
  # the program ("cannot apply additional memory protection after relocation").
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Exported symbols give the log's call stacks their names.
add_link_options(-rdynamic LINKER:--as-needed)
