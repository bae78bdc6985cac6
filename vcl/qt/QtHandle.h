#pragma once

#include "vcl/Controls.h"

#include <QWidget>

// In the Qt backend a control's or form's native window is its QWidget.
inline QWidget *Widget(TNativeWindow *Handle)
{
    return reinterpret_cast<QWidget *>(Handle);
}

inline TNativeWindow *HandleOf(QWidget *Widget)
{
    return reinterpret_cast<TNativeWindow *>(Widget);
}
