#pragma once

// The window's number: ComposeIdNumber, declared with ClockSeed in <nadrevo/generate.h> for the
// window and every other caller, is composed in IdNumber.cpp and seeded by DigitSource.h.

#include <nadrevo/generate.h>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The region letter put in the letter's place for a position that selects no region.
inline constexpr char NoRegionLetter = '?';

} // namespace detail
NADREVO_END_NAMESPACE
