#pragma once

#include "validation/IdCheck.h"

#include <optional>
#include <string_view>

// The parts of an identity number whose characters are all in place, its check digit right or not.
struct TDecodedId
{
    char Letter;
    std::string_view Region;
    bool Male;
    std::string_view Serial;
    int CheckDigit;
    int ExpectedCheck;

    bool Valid() const { return CheckDigit == ExpectedCheck; }
};

// None for a text that fails before its check digit.
std::optional<TDecodedId> DecodeIdNumber(const TIdCheck &Check);
