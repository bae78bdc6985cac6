# Each public header compiles on its own, with the warnings a user's build may turn on.
#   cmake -DCXX=... -DINCLUDE=... -DWORK=... -P HeaderCheck.cmake
file(GLOB headers RELATIVE "${INCLUDE}" "${INCLUDE}/nadrevo/*.h")
foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${header}" name)
    file(WRITE "${WORK}/${name}.cpp" "#include <${header}>\n")
    execute_process(COMMAND "${CXX}" -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only
                            -I "${INCLUDE}" "${WORK}/${name}.cpp"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "<${header}> does not compile on its own:\n${errors}")
    endif()
endforeach()
list(LENGTH headers count)
message(STATUS "${count} headers compile on their own")
