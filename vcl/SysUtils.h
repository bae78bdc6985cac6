#pragma once

#include <stdexcept>
#include <string>

// The toolkit's failures. Everything derived from std::exception is reported the same way, so
// that the runtime's own failures (std::bad_alloc and the rest) reach the error box too.
class Exception : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The silent failure: it unwinds a handler without a word to the user.
class EAbort : public Exception
{
  public:
    EAbort() : Exception("Operation aborted") {}
};

// The error box's text: a full stop is appended when the message ends in a character whose code
// is above that of "." (so after a letter, digit, "?", ":" or any non-ASCII character, but not
// after ".", "!", "," or a space).
std::string ErrorBoxText(std::string Message);
