#include "cli/StreamWrite.h"

bool WriteToStream(std::FILE *Stream, std::string_view Bytes)
{
    return std::fwrite(Bytes.data(), 1, Bytes.size(), Stream) == Bytes.size() &&
           std::fflush(Stream) == 0;
}
