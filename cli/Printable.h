#pragma once

#include <string>
#include <string_view>

// Text from the command line made safe to put in a message: control characters and bytes that
// are not UTF-8 become \xNN, characters that show as nothing or reorder the text \uNNNN, and
// anything past 64 characters is cut to "...".
std::string Printable(std::string_view Text);
