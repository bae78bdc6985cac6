# The Windows nadrevo-cli, run under Wine, reads input as Windows programs save it just as the
# Linux one does: each case in tests/cli-input gives the output and messages beside it.
#   cmake -DWINDOWS_CLI=... -DEMULATOR=... -DCASES=.../tests/cli-input -P CliInputAgrees.cmake
file(GLOB inputs "${CASES}/*.in")
if(NOT inputs)
    message(FATAL_ERROR "no cases in ${CASES}")
endif()
foreach(input IN LISTS inputs)
    string(REGEX REPLACE "\\.in$" "" case "${input}")
    execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" validate INPUT_FILE "${input}"
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    file(READ "${case}.out" expected_out)
    file(READ "${case}.err" expected_err)
    if(NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err OR NOT status EQUAL 1)
        message(FATAL_ERROR "validate < ${input} (${status}):\n${out}${err}\nexpected:\n"
                            "${expected_out}${expected_err}")
    endif()
endforeach()
