# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the Qt floors into copies of the .ts files in SOURCE: each copy must come
# out as it went in, or a text was marked, changed or dropped without the .ts files being
# updated (cmake --build build --target update_translations), and no translator would see it.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT} -DOUT_FILE=${WORK}/project.json
                        -P ${GENERATOR} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cannot make the lupdate project")
endif()
file(GLOB ts_files ${SOURCE}/*.ts)
set(stale "")
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} -silent -project ${WORK}/project.json -locations none
                            -ts ${WORK}/${name} RESULT_VARIABLE status)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK}/${name}
                    RESULT_VARIABLE different)
    if(NOT status STREQUAL "0" OR NOT different STREQUAL "0")
        string(APPEND stale " ${name}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not up to date with the marked texts:${stale}; run "
                        "cmake --build build --target update_translations")
endif()
