# The Windows nadrevo-cli in a console of its own shows what the Linux program prints, and ends
# quietly when the reader of a pipe has gone.
#   cmake -DWINDOWS_CLI=... -DLINUX_CLI=... -DEMULATOR=... -DCONSOLE_TEST=... -DWORK=...
#         -P CliConsole.cmake
if(NOT EXISTS "${LINUX_CLI}")
    message(FATAL_ERROR "${LINUX_CLI} is missing: ./windows.sh test builds it")
endif()
# The programs are named to Windows by their drive Z: paths.
string(REPLACE "/" "\\" windows_cli "Z:${WINDOWS_CLI}")
set(cases "regions" "generate --region 台中市(B) --count 20 --seed 7" "kinds")
set(index 0)
foreach(case IN LISTS cases)
    separate_arguments(arguments UNIX_COMMAND "${case}")
    set(expected "${WORK}/cli-console-${index}.txt")
    execute_process(COMMAND "${LINUX_CLI}" ${arguments} OUTPUT_FILE "${expected}")
    string(REPLACE "/" "\\" windows_expected "Z:${expected}")
    execute_process(COMMAND "${EMULATOR}" "${CONSOLE_TEST}" "${windows_cli}" "${windows_expected}"
                            ${arguments}
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "nadrevo-cli ${case} in a console:\n${err}")
    endif()
    message(STATUS "${case}: ${err}")
    math(EXPR index "${index} + 1")
endforeach()

# Typed into its console, each number's result shows once its line is ended, and Ctrl+Z ends it.
execute_process(COMMAND "${EMULATOR}" "${CONSOLE_TEST}" --typed "${windows_cli}"
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nadrevo-cli validate typed into a console:\n${err}")
endif()

# Through a pipe whose reader stops early, it ends quietly, as on Linux.
execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" generate --count 1000000
                COMMAND head -1
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err STREQUAL "" OR NOT out MATCHES "^[A-V][12][0-9]+\n$")
    message(FATAL_ERROR "generate into a pipe closed early:\n${out}\n${err}")
endif()
