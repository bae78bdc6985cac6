# Compiles the resource script as a 32-bit Windows build would, decompiles the result and holds
# the icon group and the version block against what they must read.
#   cmake -DWINDRES=... -DSOURCE=app/Nadrevo.rc -DEXPECTED=... -DWORK=dir -P VersionResource.cmake
get_filename_component(source_dir "${SOURCE}" DIRECTORY)
set(preprocess --preprocessor=cpp --preprocessor-arg=-E --preprocessor-arg=-xc-header
    --preprocessor-arg=-DRC_INVOKED)
execute_process(
    COMMAND "${WINDRES}" ${preprocess} -I "${source_dir}" "${SOURCE}" -O res -o "${WORK}/Nadrevo.res"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND "${WINDRES}" -i "${WORK}/Nadrevo.res" -O rc -o "${WORK}/Nadrevo.decompiled.rc"
    COMMAND_ERROR_IS_FATAL ANY)
file(READ "${WORK}/Nadrevo.decompiled.rc" decompiled)

# Every resource is in Chinese (Taiwan), 0x0404: one LANGUAGE statement, before them all.
string(REGEX MATCHALL "LANGUAGE [0-9]+, [0-9]+" languages "${decompiled}")
if(NOT languages STREQUAL "LANGUAGE 4, 1")
    message(FATAL_ERROR "resource languages: ${languages}")
endif()

string(FIND "${decompiled}" "/* Type: group icon" start)
string(SUBSTRING "${decompiled}" ${start} -1 read_back)
file(READ "${EXPECTED}" expected)
if(NOT read_back STREQUAL expected)
    message(FATAL_ERROR "The compiled resource reads:\n${read_back}\nexpected:\n${expected}")
endif()

# The two icon images, by their directory entries: 32 and 16 pixels, 4 bits, 744 and 296 bytes.
if(NOT read_back MATCHES "\"\\\\040\\\\040\\\\020\\\\000\", 1, 4, 0x2e8L, 1"
   OR NOT read_back MATCHES "\"\\\\020\\\\020\\\\020\\\\000\", 1, 4, 0x128L, 2")
    message(FATAL_ERROR "icon group entries are not 32x32/744 and 16x16/296")
endif()
