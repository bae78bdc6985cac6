#pragma once

#include "kinds/Kinds.h"

#include <nadrevo/kind.h>

// The public kinds are the internal table's rows, in the same order.
inline const TKind &KindRow(nadrevo::Kind Each)
{
    return *Kinds[static_cast<std::size_t>(Each)];
}

inline nadrevo::Kind PublicKind(const TKind &Row)
{
    return Row.Id;
}
