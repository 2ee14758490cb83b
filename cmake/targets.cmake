# The three kinds of target: libraries, programs and test programs. Each takes the sources that lie
# in its folder, so a new file needs no line in any list.

add_library(plume_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_precompile_headers(plume_precompiled PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

function(plume_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# plume_library(name [PUBLIC floors...] [PRIVATE libraries...])
# Everything under the current folder but the programs' `main` files, as `plume_<name>`.
function(plume_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  plume_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(plume_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
  target_include_directories(plume_${name} PUBLIC ${include_root})
  target_link_libraries(plume_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(plume_${name} REUSE_FROM plume_precompiled)
endfunction()

# plume_program(name source libraries...)
function(plume_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM plume_precompiled)
endfunction()

# plume_tests(folder libraries...)
# The tests under the folder, as `<folder>_tests`. CTest gives each test a process of its own,
# which keeps the singletons of one test from the next.
function(plume_tests folder)
  plume_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE plume_support ${ARGN})
  target_precompile_headers(${folder}_tests REUSE_FROM plume_precompiled_tests)
  add_dependencies(${folder}_tests plume_data)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
