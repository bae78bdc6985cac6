#include "vcl/Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent *Owner) : OwnerComponent(Owner)
{
    if (OwnerComponent)
        OwnerComponent->Components.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (OwnerComponent)
        std::erase(OwnerComponent->Components, this);
}

TComponent *TComponent::FindComponent(std::string_view Name) const
{
    const auto Found = std::find_if(Components.begin(), Components.end(),
                                    [Name](const TComponent *C) { return C->Name() == Name; });
    return Found == Components.end() ? nullptr : *Found;
}

void TComponent::DestroyComponents()
{
    while (!Components.empty())
        delete Components.back(); // removes itself from the list
}
