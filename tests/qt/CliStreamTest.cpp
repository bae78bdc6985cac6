// nadrevo-cli's commands that read numbers, as a pipeline uses them: a record for every line,
// whatever it holds, an answer for each line as it comes, and whole records when a signal stops
// the run.
#include "CliRun.h"

#include <QProcess>
#include <QTemporaryFile>

#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The commands that read numbers, each with the input of a line it answers.
const struct
{
    QStringList Arguments;
    QByteArray Line;
} Readers[] = {
    {{"validate", "--format", "jsonl"}, "A123456789\n"},
    {{"decode", "--format", "jsonl"}, "B131459231\n"},
    {{"complete"}, "A12345678\n"},
    {{"validate"}, "04595252\n"},
};

} // namespace

// The lines that cannot be shown back, an invisible reordering character and a byte that is not
// UTF-8, keep their places among the records, written escaped, in every format.
TEST(CliStreams, WriteARecordForEveryLine)
{
    const QByteArray Input = "A123456789\n\xE2\x80\xAE"
                             "A123456789\nB131459231\n\xFF\n";
    for (const char *Command : {"validate", "decode"}) {
        SCOPED_TRACE(Command);
        const TCliRun Json = RunCli({Command, "--format", "jsonl"}, Input);
        EXPECT_EQ(Json.Status, 1);
        const auto Records = Lines(Json.Out);
        ASSERT_EQ(Records.size(), 4);
        EXPECT_FALSE(Json.Out.contains("\xE2\x80\xAE"));
        const char *Numbers[] = {"A123456789", "\u202EA123456789", "B131459231", "\uFFFD"};
        for (int I = 0; I < 4; ++I) {
            const auto Record = nlohmann::json::parse(Records[I].toStdString());
            EXPECT_EQ(Record["line"], I + 1);
            EXPECT_EQ(Record["number"], Numbers[I]);
            EXPECT_EQ(Record["valid"], I % 2 == 0);
        }
        EXPECT_TRUE(Records[1].startsWith("{\"number\":\"\\u202eA123456789\""))
            << Records[1].data();
        EXPECT_TRUE(Json.Err.contains(QByteArray(Command) + ": line 2 contains the invisible"));
        EXPECT_TRUE(Json.Err.contains(QByteArray(Command) + ": line 4 is not UTF-8 text"));
    }
    const TCliRun Text = RunCli({"validate"}, Input);
    EXPECT_EQ(Text.Out, "A123456789 valid national\n"
                        "\\u202EA123456789 invalid: contains the invisible character U+202E "
                        "(right-to-left override)\n"
                        "B131459231 valid national\n"
                        "\\xFF invalid: is not UTF-8 text\n");
}

// A CR LF line end is gone before the line is cleaned, so that neither the record nor the text
// typed holds the CR.
TEST(CliStreams, CleanLinesWithoutTheirCrLf)
{
    const TCliRun Json =
        RunCli({"validate", "--clean", "--format", "jsonl"}, "a12-345-6789\r\nb131459231\r");
    const auto Records = Lines(Json.Out);
    ASSERT_EQ(Records.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(Records[0].toStdString())["input"], "a12-345-6789");
    EXPECT_EQ(nlohmann::json::parse(Records[1].toStdString())["input"], "b131459231");
    const TCliRun Text = RunCli({"validate", "--clean"}, "a12-345-6789\r\n");
    EXPECT_EQ(Text.Out, "A123456789 valid national (typed \"a12-345-6789\")\n");
}

// A program that writes a line and waits gets its answer, line after line, before it closes
// the pipe.
TEST(CliStreams, AnswerEachLineAsItComes)
{
    for (const auto &Reader : Readers) {
        SCOPED_TRACE(Reader.Arguments.join(' ').toStdString());
        QProcess Process;
        Process.start(NADREVO_CLI, Reader.Arguments);
        ASSERT_TRUE(Process.waitForStarted());
        QByteArray Answers;
        for (int Round = 1; Round <= 2; ++Round) {
            Process.write(Reader.Line);
            while (Answers.count('\n') < Round) {
                ASSERT_TRUE(Process.waitForReadyRead(10'000)) << "no answer while waiting";
                Answers += Process.readAllStandardOutput();
            }
        }
        Process.closeWriteChannel();
        ASSERT_TRUE(Process.waitForFinished(10'000));
        Answers += Process.readAllStandardOutput();
        EXPECT_EQ(Lines(Answers).size(), 2) << Answers.data();
    }
}

// SIGINT or SIGTERM ends every command that reads numbers after a whole record, with the
// status the signal gives: both in the middle of a large file and while it waits for a pipe.
TEST(CliStreams, FinishTheRecordWhenStoppedBySignal)
{
    for (const auto &Reader : Readers)
        for (const auto &[Signal, Status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}})
            for (const bool FromFile : {true, false}) {
                SCOPED_TRACE(Reader.Arguments.join(' ').toStdString() + " signal " +
                             std::to_string(Signal) + (FromFile ? " file" : " pipe"));
                QTemporaryFile Input;
                ASSERT_TRUE(Input.open());
                if (FromFile) {
                    const QByteArray Block = Reader.Line.repeated(100'000);
                    for (int I = 0; I < 40; ++I)
                        Input.write(Block);
                    Input.flush();
                }
                QProcess Process;
                if (FromFile)
                    Process.setStandardInputFile(Input.fileName());
                Process.start(NADREVO_CLI, Reader.Arguments);
                ASSERT_TRUE(Process.waitForStarted());
                if (!FromFile)
                    Process.write(Reader.Line.repeated(3));
                ASSERT_TRUE(Process.waitForReadyRead(10'000));
                ::kill(static_cast<pid_t>(Process.processId()), Signal);
                ASSERT_TRUE(Process.waitForFinished(10'000));
                const QByteArray Out = Process.readAllStandardOutput();
                EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(Process.exitCode(), Status) << Process.readAllStandardError().data();
                const auto Records = Lines(Out);
                ASSERT_FALSE(Records.isEmpty());
                EXPECT_LT(Records.size(), 4'000'000);
                // The last record is whole: the same as the first, or, in JSON, of its line.
                if (Reader.Arguments.contains("jsonl"))
                    EXPECT_EQ(nlohmann::json::parse(Records.last().toStdString())["line"],
                              Records.size());
                else
                    EXPECT_EQ(Records.last(), Records.first());
            }
}
