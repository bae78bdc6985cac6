#include "cli/JsonLine.h"

#include <nadrevo/detail/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>

using nadrevo::detail::Utf8BrokenLength;
using nadrevo::detail::Utf8CodePoint;
using nadrevo::detail::Utf8SequenceLength;

namespace {

// The bytes that stand for themselves in a JSON string: printable ASCII but the quote and the
// backslash.
constexpr auto Plain = [] {
    std::array<bool, 256> Table{};
    for (int Byte = 0x20; Byte < 0x80; ++Byte)
        Table[static_cast<std::size_t>(Byte)] = Byte != '"' && Byte != '\\';
    return Table;
}();

// Writes the character at the front of Text, escaped, at To; returns the bytes of Text used. To
// has room for six bytes, or the character's own four.
std::size_t WriteEscaped(std::string_view Text, char *&To)
{
    const auto Byte = static_cast<unsigned char>(Text[0]);
    if (Byte >= 0x80) {
        if (const std::size_t Length = Utf8SequenceLength(Text)) {
            To = std::copy_n(Text.data(), Length, To);
            return Length;
        }
        To = std::copy_n("\xEF\xBF\xBD", 3, To); // U+FFFD
        return Utf8BrokenLength(Text);
    }
    *To++ = '\\';
    switch (Byte) {
    case '"':
    case '\\':
        *To++ = static_cast<char>(Byte);
        break;
    case '\b':
        *To++ = 'b';
        break;
    case '\f':
        *To++ = 'f';
        break;
    case '\n':
        *To++ = 'n';
        break;
    case '\r':
        *To++ = 'r';
        break;
    case '\t':
        *To++ = 't';
        break;
    default:
        constexpr char Hex[] = "0123456789abcdef";
        To = std::copy_n("u00", 3, To);
        *To++ = Hex[Byte >> 4];
        *To++ = Hex[Byte & 15];
    }
    return 1;
}

} // namespace

// Written straight into the output's buffer, a slice of the text at a time: escaping byte by
// byte through separate writes took most of the time of a record.
void WriteJsonString(TOutput &Out, std::string_view Text)
{
    constexpr std::size_t Slice = (TOutput::MaxReserve - 18) / 6;
    Out.Write('"');
    for (std::size_t At = 0; At < Text.size();) {
        const std::size_t Stop = std::min(Text.size(), At + Slice);
        // Six bytes a character at most, and three past the slice's end for a sequence it cuts.
        char *const Start = Out.Reserve((Stop - At) * 6 + 18);
        char *To = Start;
        while (At < Stop) {
            const auto Byte = static_cast<unsigned char>(Text[At]);
            if (Plain[Byte]) {
                *To++ = static_cast<char>(Byte);
                ++At;
            } else {
                At += WriteEscaped(Text.substr(At), To);
            }
        }
        Out.Commit(static_cast<std::size_t>(To - Start));
    }
    Out.Write('"');
}

void TJsonLine::Key(std::string_view Name)
{
    char *const Start = Out.Reserve(Name.size() + 4);
    char *To = Start;
    *To++ = First ? '{' : ',';
    *To++ = '"';
    To = std::copy(Name.begin(), Name.end(), To);
    *To++ = '"';
    *To++ = ':';
    Out.Commit(static_cast<std::size_t>(To - Start));
    First = false;
}

void TJsonLine::String(std::string_view Key, std::string_view Value)
{
    this->Key(Key);
    WriteJsonString(Out, Value);
}

void TJsonLine::Ascii(std::string_view Key, std::string_view Value)
{
    this->Key(Key);
    Out.Write('"');
    for (std::size_t At = 0; At < Value.size();) {
        char *const Start = Out.Reserve(16);
        char *To = Start;
        if (const auto Byte = static_cast<unsigned char>(Value[At]); Plain[Byte]) {
            *To++ = static_cast<char>(Byte);
            ++At;
        } else if (Byte < 0x80) {
            At += WriteEscaped(Value.substr(At), To);
        } else {
            const std::size_t Length = Utf8SequenceLength(Value.substr(At));
            char32_t Code = Length ? Utf8CodePoint(Value.substr(At, Length)) : U'\uFFFD';
            At += Length ? Length : Utf8BrokenLength(Value.substr(At));
            // Past the first plane, as a pair of surrogates.
            const auto Unit = [&To](unsigned Value) {
                To += std::snprintf(To, 7, "\\u%04x", Value);
            };
            if (Code > 0xFFFF) {
                Code -= 0x10000;
                Unit(0xD800 + (Code >> 10));
                Unit(0xDC00 + (Code & 0x3FF));
            } else {
                Unit(Code);
            }
        }
        Out.Commit(static_cast<std::size_t>(To - Start));
    }
    Out.Write('"');
}

void TJsonLine::StringOrNull(std::string_view Key, std::string_view Value)
{
    if (Value.empty())
        Null(Key);
    else
        String(Key, Value);
}

void TJsonLine::Text(std::string_view Key, std::string_view Value)
{
    char *const Start = Out.Reserve(Key.size() + Value.size() + 6);
    char *To = Start;
    *To++ = First ? '{' : ',';
    *To++ = '"';
    To = std::copy(Key.begin(), Key.end(), To);
    To = std::copy_n("\":\"", 3, To);
    To = std::copy(Value.begin(), Value.end(), To);
    *To++ = '"';
    Out.Commit(static_cast<std::size_t>(To - Start));
    First = false;
}

void TJsonLine::TextOrNull(std::string_view Key, std::string_view Value)
{
    if (Value.empty())
        Null(Key);
    else
        Text(Key, Value);
}

void TJsonLine::Bool(std::string_view Key, bool Value)
{
    this->Key(Key);
    Out.Write(Value ? std::string_view("true") : std::string_view("false"));
}

void TJsonLine::Int(std::string_view Key, long long Value)
{
    this->Key(Key);
    char *const Start = Out.Reserve(20);
    Out.Commit(static_cast<std::size_t>(std::to_chars(Start, Start + 20, Value).ptr - Start));
}

void TJsonLine::Null(std::string_view Key)
{
    this->Key(Key);
    Out.Write("null");
}

void TJsonLine::End()
{
    Out.Write(First ? "{}\n" : "}\n");
}
