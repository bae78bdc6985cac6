#include "generation/Kinds.h"

const TKind *FindKind(std::string_view Name)
{
    for (const TKind *Kind : Kinds)
        if (Kind->Name() == Name)
            return Kind;
    return nullptr;
}
