#include "CliRun.h"

#include <QProcess>

namespace {

TCliRun Finish(QProcess &Process)
{
    if (!Process.waitForFinished(120'000) || Process.exitStatus() != QProcess::NormalExit)
        return {-1, Process.readAllStandardOutput(), Process.readAllStandardError()};
    return {Process.exitCode(), Process.readAllStandardOutput(), Process.readAllStandardError()};
}

} // namespace

TCliRun RunCli(const QStringList &Arguments, const QByteArray &Input)
{
    QProcess Process;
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
