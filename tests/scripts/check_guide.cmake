# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every picture script of the user guide in a scratch copy of docs/guide: each must run
# without a word on its error stream and make its picture, so that the pictures can always be
# made again.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/docs/guide ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(GLOB scripts ${SOURCE}/docs/guide/*.script)
file(COPY ${scripts} DESTINATION ${WORK}/docs/guide)
file(COPY ${SOURCE}/examples DESTINATION ${WORK})
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
unset(ENV{FERROVEL_DEBUG})
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    execute_process(COMMAND ${PROGRAM} --batch ${name}.script
                    WORKING_DIRECTORY ${WORK}/docs/guide TIMEOUT 60
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT EXISTS ${WORK}/docs/guide/${name}.png)
        message(FATAL_ERROR "${name}.script: status ${status}\n${err}")
    endif()
endforeach()
