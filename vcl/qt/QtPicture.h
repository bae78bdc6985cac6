#pragma once

#include "vcl/qt/QtText.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstring>
#include <string_view>

// The program's pictures are raw RGBA pixel maps among its resources, one a size:
// ":/NAME-SIZE.rgba", SIZE x SIZE pixels of four bytes. Qt makes images of them without an image
// reader, which would load every one of its image-format plugins to learn what it reads.
inline QPixmap Picture(std::string_view Name, int Size)
{
    QFile File(QStringLiteral(":/%1-%2.rgba").arg(ToQString(Name)).arg(Size));
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QByteArray Pixels = File.readAll();
    QImage Image(Size, Size, QImage::Format_RGBA8888);
    if (Pixels.size() != Image.sizeInBytes())
        return {};
    std::memcpy(Image.bits(), Pixels.constData(), static_cast<std::size_t>(Pixels.size()));
    return QPixmap::fromImage(Image);
}

// The icon of that name, with its two images: 16 pixels for captions, 32 for the rest.
inline QIcon PictureIcon(std::string_view Name)
{
    QIcon Icon;
    for (int Size : {16, 32})
        Icon.addPixmap(Picture(Name, Size));
    return Icon;
}
