#include "cli/JsonLine.h"

#include "validation/Utf8.h"

#include <string>

void WriteJsonString(TOutput &Out, std::string_view Text)
{
    Out.Write('"');
    std::size_t Plain = 0; // where the run of bytes that need no escape began
    for (std::size_t At = 0; At < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[At]);
        if (Byte >= 0x20 && Byte != '"' && Byte != '\\' && Byte < 0x80) {
            ++At;
            continue;
        }
        std::size_t Length = 1;
        if (Byte >= 0x80) {
            if (const std::size_t Sequence = Utf8SequenceLength(Text.substr(At))) {
                At += Sequence;
                continue;
            }
            Length = Utf8BrokenLength(Text.substr(At));
        }
        Out.Write(Text.substr(Plain, At - Plain));
        switch (Byte) {
        case '"':
            Out.Write("\\\"");
            break;
        case '\\':
            Out.Write("\\\\");
            break;
        case '\b':
            Out.Write("\\b");
            break;
        case '\f':
            Out.Write("\\f");
            break;
        case '\n':
            Out.Write("\\n");
            break;
        case '\r':
            Out.Write("\\r");
            break;
        case '\t':
            Out.Write("\\t");
            break;
        default:
            if (Byte >= 0x80) {
                Out.Write("\xEF\xBF\xBD"); // U+FFFD
            } else {
                constexpr char Hex[] = "0123456789abcdef";
                const char Escape[] = {'\\', 'u', '0', '0', Hex[Byte >> 4], Hex[Byte & 15]};
                Out.Write(std::string_view(Escape, sizeof Escape));
            }
        }
        At += Length;
        Plain = At;
    }
    Out.Write(Text.substr(Plain));
    Out.Write('"');
}

void TJsonLine::Key(std::string_view Name)
{
    Out.Write(First ? "{\"" : ",\"");
    First = false;
    Out.Write(Name);
    Out.Write("\":");
}

void TJsonLine::String(std::string_view Key, std::string_view Value)
{
    this->Key(Key);
    WriteJsonString(Out, Value);
}

void TJsonLine::StringOrNull(std::string_view Key, std::string_view Value)
{
    if (Value.empty())
        Null(Key);
    else
        String(Key, Value);
}

void TJsonLine::Bool(std::string_view Key, bool Value)
{
    this->Key(Key);
    Out.Write(Value ? std::string_view("true") : std::string_view("false"));
}

void TJsonLine::Int(std::string_view Key, int Value)
{
    this->Key(Key);
    Out.Write(std::to_string(Value));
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
