#pragma once

#include <string>
#include <string_view>

// A PATH value and one entry of it, the installer's folder, as the installer's helper adds it and
// takes it off again. An entry is matched exactly, so that the helper takes out its own and
// nothing that merely resembles it.

// Path with Entry appended, unless it is one of its entries already. A PATH that ends in its
// separator, as Windows 10's editor leaves it, ends in one still, with no empty entry before
// Entry, so that taking Entry out gives the value back byte for byte.
std::wstring PathWith(std::wstring_view Path, std::wstring_view Entry);

// Path without its last entry that is Entry, and without one separator beside it: the one after
// it where there is one, else the one before.
std::wstring PathWithout(std::wstring_view Path, std::wstring_view Entry);
