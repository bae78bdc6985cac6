#pragma once

#include <QByteArray>
#include <QStringList>

// One run of nadrevo-cli: what it printed on each stream and its exit status.
struct TCliRun
{
    int Status;
    QByteArray Out;
    QByteArray Err;
};

// The lines of an output, each without its line end; a last line without one fails the test.
QList<QByteArray> Lines(const QByteArray &Output);

// Runs the built program with Arguments, Input on its standard input, and the variables of
// Environment ("LANG=zh_TW.UTF-8") set beside the test's own.
TCliRun RunCli(const QStringList &Arguments, const QByteArray &Input = {},
               const QStringList &Environment = {});

// The same with standard output sent to a file.
TCliRun RunCliToFile(const QStringList &Arguments, const QString &OutputFile);
