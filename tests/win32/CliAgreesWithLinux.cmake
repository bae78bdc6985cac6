# The Windows nadrevo-cli, run under Wine, prints what the Linux one prints, byte for byte, for
# the same arguments and input; the list texts reach it intact as arguments.
#   cmake -DWINDOWS_CLI=... -DLINUX_CLI=... -DEMULATOR=... -DWORK=... -P CliAgreesWithLinux.cmake
if(NOT EXISTS "${LINUX_CLI}")
    message(FATAL_ERROR "${LINUX_CLI} is missing: ./windows.sh test builds it")
endif()

set(cases
    "generate --region 1 --sex male --seed 1000000000"
    "generate --region 台中市(B) --sex female --count 50 --seed 7"
    "generate --count 2000 --seed 4294967295 --format csv"
    "generate --count 500 --unique --seed 12345 --format jsonl"
    "generate --region V --sex any --count 100 --seed 0"
    "validate A123456789 A123456788 a123456789 W100000001 台北"
    "decode --format jsonl W100000001 B131459231"
    "decode I231459234"
    "regions"
    "kinds"
    "generate --kind resident --region issued --category foreign --count 300 --seed 5 --format csv"
    "generate --kind resident-old --sex female --count 300 --seed 6 --format jsonl"
    "generate --kind business --rule current --count 300 --unique --seed 7"
    "generate --kind certificate --count 100 --seed 8"
    "generate --kind mobile-barcode --count 100 --seed 9"
    "generate --kind donation-code --count 100 --unique --seed 10"
    "validate --format jsonl F981234560 HB12345674 04595252 AB12345678901234 /U.5+A33 001 12"
    "validate --kind business A123456789 10458574"
    "decode HC12345676 F901234566 10458570 --format jsonl"
    "generate --count 0"
    "generate --kind business --sex male"
    "generate --region Q9")
set(input "A123456789\r\nB131459231\n\nX\n")
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/cli-input.txt" "${input}")

foreach(case IN LISTS cases)
    separate_arguments(arguments UNIX_COMMAND "${case}")
    execute_process(COMMAND "${LINUX_CLI}" ${arguments}
                    OUTPUT_VARIABLE linux_out ERROR_VARIABLE linux_err RESULT_VARIABLE linux_status)
    execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" ${arguments}
                    OUTPUT_VARIABLE windows_out ERROR_VARIABLE windows_err
                    RESULT_VARIABLE windows_status)
    if(NOT linux_out STREQUAL windows_out OR NOT linux_err STREQUAL windows_err
       OR NOT linux_status STREQUAL windows_status)
        message(FATAL_ERROR "nadrevo-cli ${case}:\nLinux (${linux_status}):\n${linux_out}${linux_err}\n"
                            "Windows (${windows_status}):\n${windows_out}${windows_err}")
    endif()
endforeach()

# A region as a Chinese input method types it, 臺 for 台 or with full-width parentheses, reaches
# the program whole and picks its letter.
foreach(region 臺中市 台中市（B）)
    execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" generate --region ${region} --sex male
                            --seed 1000000000
                    OUTPUT_VARIABLE windows_out ERROR_VARIABLE windows_err)
    if(NOT windows_out STREQUAL "B131459231\n")
        message(FATAL_ERROR "generate --region ${region}: ${windows_out}${windows_err}")
    endif()
endforeach()

# The workbook, binary on standard output, as the Linux one writes it: through files, as CMake's
# strings hold no NUL.
set(arguments generate --kind business --count 1000 --seed 5 --format xlsx)
execute_process(COMMAND "${LINUX_CLI}" ${arguments}
                OUTPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/linux.xlsx")
execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" ${arguments}
                OUTPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/windows.xlsx")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${CMAKE_CURRENT_BINARY_DIR}/linux.xlsx"
                        "${CMAKE_CURRENT_BINARY_DIR}/windows.xlsx"
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "nadrevo-cli ${arguments}: the Windows workbook differs from the Linux one")
endif()

# In Chinese where the locale is zh_TW: Wine gives the Windows program the display language
# Chinese (Taiwan) from the locale it is started in, which it needs compiled (into WORK, from
# Debian's locales), as the Linux program reads it from LC_ALL.
file(MAKE_DIRECTORY "${WORK}/locale")
execute_process(COMMAND localedef -i zh_TW -f UTF-8 "${WORK}/locale/zh_TW.UTF-8"
                RESULT_VARIABLE compiled OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS "${WORK}/locale/zh_TW.UTF-8/LC_MESSAGES")
    message(FATAL_ERROR "localedef could not compile zh_TW.UTF-8 (${compiled}): install locales")
endif()
foreach(case IN ITEMS "validate A123456788" "decode --format jsonl LC12345678"
                      "generate --kind business --sex male" "complete A1")
    separate_arguments(arguments UNIX_COMMAND "${case}")
    set(chinese ${CMAKE_COMMAND} -E env LOCPATH=${WORK}/locale LC_ALL=zh_TW.UTF-8)
    execute_process(COMMAND ${chinese} "${LINUX_CLI}" ${arguments}
                    OUTPUT_VARIABLE linux_out ERROR_VARIABLE linux_err)
    execute_process(COMMAND ${chinese} "${EMULATOR}" "${WINDOWS_CLI}" ${arguments}
                    OUTPUT_VARIABLE windows_out ERROR_VARIABLE windows_err)
    if(NOT linux_out STREQUAL windows_out OR NOT linux_err STREQUAL windows_err
       OR NOT "${windows_out}${windows_err}" MATCHES "檢查碼|臺中縣|營利事業|還要")
        message(FATAL_ERROR "LC_ALL=zh_TW.UTF-8 nadrevo-cli ${case}:\nLinux:\n${linux_out}${linux_err}\n"
                            "Windows:\n${windows_out}${windows_err}")
    endif()
endforeach()

# One number a line on standard input, with a CRLF line among them.
execute_process(COMMAND "${LINUX_CLI}" validate INPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/cli-input.txt"
                OUTPUT_VARIABLE linux_out ERROR_VARIABLE linux_err RESULT_VARIABLE linux_status)
execute_process(COMMAND "${EMULATOR}" "${WINDOWS_CLI}" validate
                INPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/cli-input.txt"
                OUTPUT_VARIABLE windows_out ERROR_VARIABLE windows_err RESULT_VARIABLE windows_status)
if(NOT linux_out STREQUAL windows_out OR NOT linux_err STREQUAL windows_err
   OR NOT linux_status STREQUAL windows_status)
    message(FATAL_ERROR "validate from standard input differs:\n${linux_out}${linux_err}\n---\n"
                        "${windows_out}${windows_err}")
endif()
