# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one end-to-end case: the program runs CASE/script in a fresh directory WORK that holds
# the example layouts and the files of CASE/input, with CASE/args (if any) as its layout
# argument; CASE/command, if present, is the whole command line instead, for the headless
# modes. Then standard output and error must equal CASE/stdout and CASE/stderr (missing:
# empty), the exit status CASE/status (missing: 0), every file under CASE/expected the file of
# that name made in WORK, byte for byte, and each line "FILE COUNT" of CASE/pages the number
# of pages of that PDF file. CASE/restart, if present, is played by a second start of the
# program in the same directory after the first has ended; its output follows the first's.
# CASE/after, if present, is a headless command line run there last, as a check of the layout
# that the script saved; its output follows too, and its exit status is the one expected.
# The settings and state of both runs live in WORK, never in the user's own folders.
# LOCALE, if given, is the locale (LANG, LC_ALL and LC_NUMERIC) that every run of the program
# has; the same output and files are expected as under English. The language stays English
# (LANGUAGE), since the stories check English texts; what may not change is how numbers are
# written and read.
cmake_minimum_required(VERSION 3.25)

if(LOCALE)
    set(ENV{LANG} ${LOCALE})
    set(ENV{LC_ALL} ${LOCALE})
    set(ENV{LC_NUMERIC} ${LOCALE})
    set(ENV{LANGUAGE} en)
endif()

function(read_or_empty path variable)
    set(text "")
    if(EXISTS ${path})
        file(READ ${path} text)
    endif()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
function(check_same what expected_file actual_text)
    read_or_empty(${expected_file} expected)
    if(NOT expected STREQUAL actual_text)
        file(WRITE ${WORK}/${what}.actual "${actual_text}")
        file(WRITE ${WORK}/${what}.expected "${expected}")
        execute_process(COMMAND diff -u ${WORK}/${what}.expected ${WORK}/${what}.actual
                        OUTPUT_VARIABLE difference)
        set(failures "${failures}${what} differs:\n${difference}\n" PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(GLOB examples ${EXAMPLES}/*.lot)
if(examples)
    file(COPY ${examples} DESTINATION ${WORK})
endif()
if(IS_DIRECTORY ${CASE}/input)
    file(COPY ${CASE}/input/ DESTINATION ${WORK})
endif()

set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
unset(ENV{FERROVEL_DEBUG})
set(arguments --batch ${CASE}/script)
if(EXISTS ${CASE}/command)
    # A headless command line of its own instead of a script.
    file(READ ${CASE}/command command_line)
    separate_arguments(arguments UNIX_COMMAND "${command_line}")
elseif(EXISTS ${CASE}/args)
    file(STRINGS ${CASE}/args layout_argument)
    list(APPEND arguments ${layout_argument})
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} WORKING_DIRECTORY ${WORK} TIMEOUT 60
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(EXISTS ${CASE}/restart)
    execute_process(COMMAND ${PROGRAM} --batch ${CASE}/restart WORKING_DIRECTORY ${WORK}
                    TIMEOUT 60 OUTPUT_VARIABLE restart_out ERROR_VARIABLE restart_err
                    RESULT_VARIABLE restart_status)
    string(APPEND out "${restart_out}")
    string(APPEND err "${restart_err}")
    if(NOT restart_status STREQUAL "0")
        set(status ${restart_status})
    endif()
endif()

if(EXISTS ${CASE}/after)
    file(READ ${CASE}/after after_line)
    separate_arguments(after_arguments UNIX_COMMAND "${after_line}")
    execute_process(COMMAND ${PROGRAM} ${after_arguments} WORKING_DIRECTORY ${WORK} TIMEOUT 60
                    OUTPUT_VARIABLE after_out ERROR_VARIABLE after_err
                    RESULT_VARIABLE after_status)
    string(APPEND out "${after_out}")
    string(APPEND err "${after_err}")
    if(status STREQUAL "0")
        set(status ${after_status})
    endif()
endif()

check_same(stdout ${CASE}/stdout "${out}")
check_same(stderr ${CASE}/stderr "${err}")
set(expected_status 0)
if(EXISTS ${CASE}/status)
    file(STRINGS ${CASE}/status expected_status)
endif()
if(NOT status STREQUAL expected_status)
    set(failures "${failures}exit status ${status}, expected ${expected_status}\n")
endif()

file(GLOB_RECURSE expected_files RELATIVE ${CASE}/expected ${CASE}/expected/*)
foreach(name ${expected_files})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE}/expected/${name}
                            ${WORK}/${name} RESULT_VARIABLE differ)
    if(differ)
        set(failures "${failures}${name} differs from ${CASE}/expected/${name}\n")
    endif()
endforeach()

if(EXISTS ${CASE}/pages)
    file(STRINGS ${CASE}/pages page_lines)
    foreach(page_line ${page_lines})
        separate_arguments(fields UNIX_COMMAND "${page_line}")
        list(GET fields 0 pdf)
        list(GET fields 1 expected_pages)
        set(pages 0)
        if(EXISTS ${WORK}/${pdf})
            file(STRINGS ${WORK}/${pdf} page_objects REGEX "/Type */Page([^s]|$)")
            list(LENGTH page_objects pages)
        endif()
        if(NOT pages EQUAL expected_pages)
            set(failures "${failures}${pdf} has ${pages} pages, expected ${expected_pages}\n")
        endif()
    endforeach()
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
