# Fails the build when a file above platform/ includes the browser engine, the
# print system, the PDF library, libcurl, fontconfig or a POSIX header, or when
# platform/ outside platform/browser/ includes the engine, the print system or
# the PDF library. Run by the target quarn_include_rule with
# -DSOURCE_DIR=<the source tree>.
set(engine_or_print "^[ \t]*#[ \t]*include[ \t]*<(QtWebEngine[A-Za-z]*/|QWebEngine|QtPrintSupport/|QPrint|QAbstractPrintDialog|QPageSetupDialog|qpdf/)")
set(above_platform "^[ \t]*#[ \t]*include[ \t]*<(QtWebEngine[A-Za-z]*/|QWebEngine|QtPrintSupport/|QPrint|QAbstractPrintDialog|QPageSetupDialog|qpdf/|curl/|fontconfig/|unistd\\.h|sys/|fcntl\\.h|dirent\\.h|pwd\\.h|fnmatch\\.h|signal\\.h)")

set(failures "")
function(check_files pattern rule)
    file(GLOB_RECURSE files ${SOURCE_DIR}/${pattern})
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "${rule}")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
            string(STRIP "${line}" line)
            set(failures "${failures}\n  ${name}: ${line}" PARENT_SCOPE)
        endforeach()
    endforeach()
endfunction()

foreach(dir common register webhelp app)
    check_files("${dir}/*.h" "${above_platform}")
    check_files("${dir}/*.cpp" "${above_platform}")
endforeach()
set(platform_files)
foreach(room runtime files registry forms internet network)
    file(GLOB found ${SOURCE_DIR}/platform/${room}/*.h ${SOURCE_DIR}/platform/${room}/*.cpp)
    list(APPEND platform_files ${found})
endforeach()
foreach(file IN LISTS platform_files)
    file(STRINGS ${file} lines REGEX "${engine_or_print}")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        set(failures "${failures}\n  ${name}: ${line}")
    endforeach()
endforeach()

# Inside the web-help library no include climbs: lib/ takes only lib/, core/
# (the class) only lib/ and core/; the member families above take both and
# each other.
check_files("webhelp/lib/*.h" "^[ \t]*#[ \t]*include[ \t]*\"webhelp/(core|browsing|help|editor|dialogs|generators)/")
check_files("webhelp/lib/*.cpp" "^[ \t]*#[ \t]*include[ \t]*\"webhelp/(core|browsing|help|editor|dialogs|generators)/")
check_files("webhelp/core/*.h" "^[ \t]*#[ \t]*include[ \t]*\"webhelp/(browsing|help|editor|dialogs|generators)/")
check_files("webhelp/core/*.cpp" "^[ \t]*#[ \t]*include[ \t]*\"webhelp/(browsing|help|editor|dialogs|generators)/")

if(failures)
    message(FATAL_ERROR "Only platform/ may include the browser engine, the print system, the PDF "
                        "library, libcurl, fontconfig or POSIX headers, and only platform/browser/ "
                        "the engine, printing and the PDF library; inside webhelp/ no include climbs from lib/ "
                        "or core/ to a room above:"
                        "${failures}")
endif()
