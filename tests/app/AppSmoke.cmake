# The program, started headless on a local page: it must show the page, give
# its title and quit on its own. Run with -DPROGRAM=<the program>
# -DPAGE=<the page> -DTITLE=<its title> -DWORK=<a folder of its own>.
# Its settings and its copy lock live in that folder, so a copy the user runs
# meanwhile neither blocks it nor sees its settings. It runs as a copy in that
# folder too, with the libraries and the help folder beside it: the program
# writes its backup file and its help index beside itself, and the program
# folder that the user starts must not hold a test's leftovers.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/config" "${WORK}/runtime" "${WORK}/bin")
file(CHMOD "${WORK}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
get_filename_component(programFolder "${PROGRAM}" DIRECTORY)
get_filename_component(programName "${PROGRAM}" NAME)
# Hard links where the file system allows them: the program and its
# libraries are only read.
file(GLOB libraries "${programFolder}/*.so*")
foreach(file IN LISTS libraries ITEMS "${PROGRAM}")
    get_filename_component(name "${file}" NAME)
    file(CREATE_LINK "${file}" "${WORK}/bin/${name}" COPY_ON_ERROR)
endforeach()
file(COPY "${programFolder}/QuarnHelp" DESTINATION "${WORK}/bin")
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
set(ENV{XDG_RUNTIME_DIR} "${WORK}/runtime")
set(ENV{QUARN_QUIT_AFTER_START} 1)
set(ENV{QUARN_SMOKE_PAGE} "${PAGE}")
execute_process(COMMAND "${WORK}/bin/${programName}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE result TIMEOUT 90)
string(STRIP "${out}" title)
if(NOT result EQUAL 0 OR NOT title STREQUAL TITLE)
    message(FATAL_ERROR "The program ended with [${result}] and showed [${title}], "
                        "not [${TITLE}]:\n${err}")
endif()
# Where the program keeps its backup file: in the copy's folder, not in the
# one it was copied from.
if(NOT EXISTS "${WORK}/bin/QuarnVLSettings.ini")
    message(FATAL_ERROR "The program wrote no backup file beside itself.")
endif()
