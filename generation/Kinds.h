#pragma once

#include "generation/Kind.h"

#include <algorithm>
#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

extern const TKind NationalKind;
extern const TKind ResidentKind;
extern const TKind ResidentOldKind;
extern const TKind BusinessKind;
extern const TKind CertificateKind;
extern const TKind MobileBarcodeKind;
extern const TKind DonationCodeKind;

// Every kind, in the order they are listed: each is described in a file of its own in kinds/, and
// told from the others by its description alone.
inline constexpr std::array Kinds{
    &NationalKind,    &ResidentKind,      &ResidentOldKind,  &BusinessKind,
    &CertificateKind, &MobileBarcodeKind, &DonationCodeKind,
};

// The public kinds are the table's rows, in the same order (each row's Id is held to its place by
// the kinds' tests), and each has a name.
static_assert(Kinds.size() == AllKinds.size());
static_assert(std::none_of(KindNames.begin(), KindNames.end(),
                           [](std::string_view Name) { return Name.empty(); }));
inline const TKind &KindRow(nadrevo::Kind Each)
{
    return *Kinds[static_cast<std::size_t>(Each)];
}

} // namespace detail
NADREVO_END_NAMESPACE
