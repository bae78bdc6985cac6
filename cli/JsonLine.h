#pragma once

#include "cli/Output.h"

#include <string_view>

// One JSON object on a line of its own, written into the output field by field: the keys in the
// order given, no spaces, as a document's compact dump has it. Keys are the program's own ASCII
// names; values are escaped as JSON requires, and bytes that are not UTF-8 become U+FFFD.
class TJsonLine
{
  public:
    explicit TJsonLine(TOutput &Out) : Out(Out) {}
    TJsonLine(const TJsonLine &) = delete;
    TJsonLine &operator=(const TJsonLine &) = delete;

    // Any text, escaped.
    void String(std::string_view Key, std::string_view Value);
    // Any text, every character past ASCII escaped too, so that a text that cannot be shown
    // back shows in any viewer for what it is.
    void Ascii(std::string_view Key, std::string_view Value);
    // null for an empty value.
    void StringOrNull(std::string_view Key, std::string_view Value);
    // A text that needs no escape, copied as it is: the library's own names and phrases, and the
    // numbers it composed. Nine in ten of generate's bytes are such.
    void Text(std::string_view Key, std::string_view Value);
    void TextOrNull(std::string_view Key, std::string_view Value);
    void Bool(std::string_view Key, bool Value);
    void Int(std::string_view Key, long long Value);
    void Null(std::string_view Key);
    // Closes the object and its line.
    void End();

  private:
    void Key(std::string_view Name);

    TOutput &Out;
    bool First = true;
};

// Text as a JSON string, quotes included.
void WriteJsonString(TOutput &Out, std::string_view Text);
