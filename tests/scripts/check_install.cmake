# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and runs the installed program from a directory that
# holds no data: it must find the library and frame it installed, and open an example.
cmake_minimum_required(VERSION 3.25)
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(status)
    message(FATAL_ERROR "install failed")
endif()
foreach(name bin/ferrovel share/ferrovel/roco-n.trk share/ferrovel/default.frm
        share/ferrovel/examples/oval.lot share/ferrovel/examples/station.lot
        share/ferrovel/examples/every_piece.lot share/applications/ferrovel.desktop
        share/icons/hicolor/scalable/apps/ferrovel.svg share/mime/packages/ferrovel.xml
        share/ferrovel/guide.md share/ferrovel/guide.de.md share/ferrovel/guide/de/window.png
        share/ferrovel/translations/ferrovel_de.qm share/ferrovel/translations/ferrovel_fr.qm
        share/ferrovel/translations/ferrovel_nl.qm share/man/de/man1/ferrovel.1.gz)
    if(NOT EXISTS ${prefix}/${name})
        message(FATAL_ERROR "not installed: ${name}")
    endif()
endforeach()
file(WRITE ${WORK}/script "status 3\ntitle\ncommand 2036\nstatus\n")
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{HOME} ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{XDG_STATE_HOME} ${WORK}/state)
unset(ENV{FERROVEL_DEBUG})
execute_process(COMMAND ${prefix}/bin/ferrovel --batch script
                        ${prefix}/share/ferrovel/examples/oval.lot
                WORKING_DIRECTORY ${WORK} TIMEOUT 60
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected "Flex track\nFerrovel - oval\nExtent: 8.0:0.0:0.0 725.0:444.0:0.0\n")
if(NOT status EQUAL 0 OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    message(FATAL_ERROR "installed program said:\n${out}\n${err}\nstatus ${status}")
endif()
