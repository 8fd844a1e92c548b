# Source lists are globbed per folder, so adding a file never needs a CMake edit.
function(quarn_glob_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
             ${CMAKE_SOURCE_DIR}/${dir}/*.h
             ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test executable per source folder. The whole executable is one CTest
# test, so that an engine or a server is started once per executable.
#   quarn_add_test(<name> DIRS <dirs...> LIBS <libs...> [LABELS <labels...>]
#                  [TIMEOUT <s>] [FIXTURES <fixtures...>])
function(quarn_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "DIRS;LIBS;LABELS;FIXTURES" ${ARGN})
    quarn_glob_sources(sources ${T_DIRS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE quarn_test_support ${T_LIBS})
    target_compile_options(${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QUARN_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUARN_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures")
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_FIXTURES)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
    endif()
endfunction()
