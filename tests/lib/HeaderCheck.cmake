# Each public header compiles on its own, in C++17 and C++20, with each compiler given and the
# warnings a user's build may turn on; the C interface's headers in C99 too.
#   cmake -DCOMPILERS=c++;clang++ -DC_COMPILERS=cc;clang -DINCLUDE=... -DGENERATED=... -DWORK=...
#         -P HeaderCheck.cmake
set(warnings -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)
file(GLOB headers RELATIVE "${INCLUDE}" "${INCLUDE}/nadrevo/*.h")
list(APPEND headers nadrevo/version.h)
set(checked 0)
function(check compiler standard language header)
    string(MAKE_C_IDENTIFIER "${header}-${standard}" name)
    set(source "${WORK}/${name}.${language}")
    # A declaration of its own, since a header of macros alone leaves C an empty unit.
    file(WRITE "${source}" "#include <${header}>\nint header_check;\n")
    execute_process(COMMAND "${compiler}" -std=${standard} ${warnings} -fsyntax-only
                            -I "${INCLUDE}" -I "${GENERATED}" "${source}"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "<${header}> does not compile on its own with ${compiler} "
                            "-std=${standard}:\n${errors}")
    endif()
    math(EXPR count "${checked} + 1")
    set(checked ${count} PARENT_SCOPE)
endfunction()
foreach(header IN LISTS headers)
    foreach(compiler IN LISTS COMPILERS)
        foreach(standard c++17 c++20)
            check("${compiler}" ${standard} cpp ${header})
        endforeach()
    endforeach()
    if(header MATCHES "nadrevo_c.h|version.h")
        foreach(compiler IN LISTS C_COMPILERS)
            check("${compiler}" c99 c ${header})
        endforeach()
    endif()
endforeach()
message(STATUS "${checked} compilations of the headers alone passed")

# Validation in constant expressions, as a program of each standard writes it.
foreach(compiler IN LISTS COMPILERS)
    foreach(standard c++17 c++20)
        execute_process(COMMAND "${compiler}" -std=${standard} ${warnings} -fsyntax-only
                                -I "${INCLUDE}" -I "${GENERATED}"
                                "${CMAKE_CURRENT_LIST_DIR}/ConstantValidation.cpp"
                        RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "constant validation fails with ${compiler} -std=${standard}:\n"
                                "${errors}")
        endif()
    endforeach()
endforeach()

# Where clang checks lifetimes, a view kept from a generator that is gone warns.
foreach(compiler IN LISTS COMPILERS)
    if(compiler MATCHES "clang")
        set(source "${WORK}/dangling.cpp")
        file(WRITE "${source}" "#include <nadrevo/generate.h>\n"
                   "std::string_view First(nadrevo::Generator &Made)\n"
                   "{\n"
                   "    std::string_view Number = nadrevo::Generator(std::move(Made)).Next();\n"
                   "    return Number;\n"
                   "}\n")
        execute_process(COMMAND "${compiler}" -std=c++17 -Werror=dangling -fsyntax-only
                                -I "${INCLUDE}" -I "${GENERATED}" "${source}"
                        RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(status EQUAL 0 OR NOT errors MATCHES "dangling")
            message(FATAL_ERROR "${compiler} did not warn of a view into a generator that is gone")
        endif()
    endif()
endforeach()

# A view into a temporary string does not compile; a literal and a string that lives on do.
set(source "${WORK}/temporaries.cpp")
file(WRITE "${source}" "#include <nadrevo/nadrevo.h>\n"
           "#include <string>\n"
           "int Judge(const std::string &Kept)\n"
           "{\n"
           "#if defined(CALL)\n"
           "    return sizeof(CALL(std::string(Kept))) == 0;\n"
           "#else\n"
           "    return nadrevo::Validate(Kept).Valid() + nadrevo::Validate(\"A1\").Valid() +\n"
           "           nadrevo::Decode(Kept).Facts.has_value() +\n"
           "           nadrevo::Complete(Kept).CheckDigits + nadrevo::IsValid(Kept + \"0\");\n"
           "#endif\n"
           "}\n")
foreach(compiler IN LISTS COMPILERS)
    foreach(call "" nadrevo::Validate nadrevo::Decode nadrevo::Complete)
        set(define)
        if(call)
            set(define -DCALL=${call})
        endif()
        execute_process(COMMAND "${compiler}" -std=c++17 -fsyntax-only ${define} -I "${INCLUDE}"
                                -I "${GENERATED}" "${source}"
                        RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(NOT call AND NOT status EQUAL 0)
            message(FATAL_ERROR "${compiler}: calls that keep their text do not compile:\n${errors}")
        endif()
        if(call AND (status EQUAL 0 OR NOT errors MATCHES "deleted"))
            message(FATAL_ERROR "${compiler}: ${call} of a temporary string is not refused:\n"
                                "${errors}")
        endif()
    endforeach()
endforeach()
