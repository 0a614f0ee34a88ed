# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the script that makes an example layout in a fresh directory: it must run without a
# message and write the same file as the one in examples/.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
unset(ENV{FERROVEL_DEBUG})
execute_process(COMMAND ${PROGRAM} --batch ${EXAMPLES}/${NAME}.script WORKING_DIRECTORY ${WORK}
                TIMEOUT 60 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "${NAME}.script said:\n${out}\n${err}\nstatus ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXAMPLES}/${NAME}.lot
                        ${WORK}/${NAME}.lot RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "${NAME}.script no longer makes ${EXAMPLES}/${NAME}.lot")
endif()
