# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one end-to-end case (see run_case.cmake) first under English, then under LOCALE, in the
# same directory WORK, so that paths written into files are alike. The run under LOCALE must
# pass the case's own checks, and every file that it leaves in WORK, settings and exports with
# no expected copy included, must equal byte for byte the one that the English run left; a PDF
# file, which holds the second it was made, must only be there in both. A locale that the
# system lacks skips the case, saying so.
cmake_minimum_required(VERSION 3.25)

# locale -a spells de_DE.UTF-8 as de_DE.utf8.
string(REPLACE ".UTF-8" ".utf8" installed_name ${LOCALE})
execute_process(COMMAND locale -a OUTPUT_VARIABLE installed_locales)
string(REPLACE "\n" ";" installed_locales "${installed_locales}")
if(NOT installed_name IN_LIST installed_locales)
    message("Skipped: the locale ${LOCALE} is not installed (tools/install-deps makes it)")
    return()
endif()

set(english ${WORK}.english)
set(case_arguments -DPROGRAM=${PROGRAM} -DCASE=${CASE} -DWORK=${WORK} -DEXAMPLES=${EXAMPLES})
execute_process(COMMAND ${CMAKE_COMMAND} ${case_arguments} -DLOCALE=C.UTF-8
                        -P ${CMAKE_CURRENT_LIST_DIR}/run_case.cmake
                RESULT_VARIABLE english_failed ERROR_VARIABLE english_errors)
if(english_failed)
    message(FATAL_ERROR "the case fails under English already:\n${english_errors}")
endif()
file(REMOVE_RECURSE ${english})
file(RENAME ${WORK} ${english})
execute_process(COMMAND ${CMAKE_COMMAND} ${case_arguments} -DLOCALE=${LOCALE}
                        -P ${CMAKE_CURRENT_LIST_DIR}/run_case.cmake
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
set(failures "")
if(failed)
    set(failures "${errors}\n")
endif()

file(GLOB_RECURSE english_files RELATIVE ${english} ${english}/*)
file(GLOB_RECURSE files RELATIVE ${WORK} ${WORK}/*)
foreach(name ${english_files})
    if(NOT name IN_LIST files)
        string(APPEND failures "${name} is written under English only\n")
    elseif(NOT name MATCHES "\\.pdf$")
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${english}/${name}
                                ${WORK}/${name} RESULT_VARIABLE differ)
        if(differ)
            string(APPEND failures "${name} differs from the English run's\n")
        endif()
    endif()
endforeach()
foreach(name ${files})
    if(NOT name IN_LIST english_files)
        string(APPEND failures "${name} is written under ${LOCALE} only\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
