# Installs the built game into a fresh prefix and runs it from another folder, as a player would
# after `cmake --install`: cmake -DBUILD=<build folder> -P install_check.cmake
set(prefix ${BUILD}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/plume share/plume/data/settings.json share/applications/plume.desktop
             share/icons/hicolor/256x256/apps/plume.png)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the installed game lacks ${file}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${prefix}/home/data
                        XDG_CONFIG_HOME=${prefix}/home/config ${prefix}/bin/plume --frames 20
                WORKING_DIRECTORY /
                RESULT_VARIABLE ran ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${prefix})
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${ran}): ${errors}")
endif()
