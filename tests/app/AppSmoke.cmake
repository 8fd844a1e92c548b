# The program, started headless on a local page: it must show the page, give
# its title and quit on its own. Run with -DPROGRAM=<the program>
# -DPAGE=<the page> -DTITLE=<its title> -DWORK=<a folder of its own>.
# Its settings and its copy lock live in that folder, so a copy the user runs
# meanwhile neither blocks it nor sees its settings.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/config" "${WORK}/runtime")
file(CHMOD "${WORK}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_CONFIG_HOME} "${WORK}/config")
set(ENV{XDG_RUNTIME_DIR} "${WORK}/runtime")
set(ENV{QUARN_QUIT_AFTER_START} 1)
set(ENV{QUARN_SMOKE_PAGE} "${PAGE}")
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE result TIMEOUT 90)
string(STRIP "${out}" title)
if(NOT result EQUAL 0 OR NOT title STREQUAL TITLE)
    message(FATAL_ERROR "The program ended with [${result}] and showed [${title}], "
                        "not [${TITLE}]:\n${err}")
endif()
