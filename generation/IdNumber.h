#pragma once

#include <nadrevo/common.h>

#include <cstdint>
#include <string>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The region letter put in the letter's place for a position that selects no region.
inline constexpr char NoRegionLetter = '?';

// The ten-character identity number for a region-list position and sex, its serial digits drawn
// after seeding the calling thread's digit source with Seed. A position outside 0..21 counts
// region digits 0 and 0 and shows NoRegionLetter.
std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed);

// The same, seeded from the clock second of the call.
std::string ComposeIdNumber(std::int32_t Position, bool Male);

} // namespace detail
NADREVO_END_NAMESPACE
