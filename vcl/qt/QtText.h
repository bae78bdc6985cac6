#pragma once

#include <QString>

#include <string_view>

// The layer's texts are UTF-8; Qt's are UTF-16.
inline QString ToQString(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
