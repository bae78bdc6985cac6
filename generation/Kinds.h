#pragma once

#include "generation/Kind.h"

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

// Every kind, in the order they are listed.
inline constexpr std::array<const TKind *, 7> Kinds{
    &NationalKind,    &ResidentKind,      &ResidentOldKind,  &BusinessKind,
    &CertificateKind, &MobileBarcodeKind, &DonationCodeKind,
};

// The public kinds are the table's rows, in the same order.
inline const TKind &KindRow(nadrevo::Kind Each)
{
    return *Kinds[static_cast<std::size_t>(Each)];
}

} // namespace detail
NADREVO_END_NAMESPACE
