#include "CliRun.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TCliRun Finish(QProcess &Process)
{
    if (!Process.waitForFinished(120'000) || Process.exitStatus() != QProcess::NormalExit)
        return {-1, Process.readAllStandardOutput(), Process.readAllStandardError()};
    return {Process.exitCode(), Process.readAllStandardOutput(), Process.readAllStandardError()};
}

} // namespace

TCliRun RunCli(const QStringList &Arguments, const QByteArray &Input,
               const QStringList &Environment)
{
    QProcess Process;
    QProcessEnvironment Variables = QProcessEnvironment::systemEnvironment();
    for (const QString &Variable : Environment)
        Variables.insert(Variable.section('=', 0, 0), Variable.section('=', 1));
    Process.setProcessEnvironment(Variables);
    Process.start(NADREVO_CLI, Arguments);
    Process.waitForStarted();
    Process.write(Input);
    Process.closeWriteChannel();
    return Finish(Process);
}

TCliRun RunCliToFile(const QStringList &Arguments, const QString &OutputFile)
{
    QProcess Process;
    Process.setStandardOutputFile(OutputFile);
    Process.setStandardInputFile(QProcess::nullDevice());
    Process.start(NADREVO_CLI, Arguments);
    return Finish(Process);
}

QList<QByteArray> Lines(const QByteArray &Output)
{
    EXPECT_TRUE(Output.isEmpty() || Output.endsWith('\n')) << "a half line was printed";
    QList<QByteArray> Result = Output.split('\n');
    Result.removeLast();
    return Result;
}
