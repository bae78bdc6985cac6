#pragma once

#include <QAccessibleInterface>

// What a screen reader is told of the forms and the controls that Qt would describe otherwise:
// factories for QAccessible::installFactory, each answering for its own widgets alone.
QAccessibleInterface *FormAccessible(const QString &ClassName, QObject *Object);
QAccessibleInterface *ControlAccessible(const QString &ClassName, QObject *Object);
