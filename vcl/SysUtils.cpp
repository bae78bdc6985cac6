#include "vcl/SysUtils.h"

std::string ErrorBoxText(std::string Message)
{
    // In UTF-8 every byte of a non-ASCII character is above 0x7F, so the last byte decides.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        Message += '.';
    return Message;
}
