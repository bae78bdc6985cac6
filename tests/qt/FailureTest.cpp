#include "ErrorBoxWatcher.h"
#include "MainWindowFixture.h"

#include "vcl/TestSeam.h"

#include <new>
#include <ostream>

namespace {

struct FailureCase
{
    const char *Name;
    std::function<void()> Raise;
    std::vector<QString> ExpectedTexts; // one per error box; none for a silent failure
};

// Test names and failure messages show the case's name, not its raw bytes.
void PrintTo(const FailureCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class FailureInAHandler : public MainWindow, public testing::WithParamInterface<FailureCase>
{
  protected:
    void TearDown() override
    {
        FaultHook = nullptr;
        MainWindow::TearDown();
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureInAHandler,
    testing::Values(FailureCase{"Exception",
                                [] { throw Exception("Out of window resources"); },
                                {"Out of window resources."}},
                    FailureCase{"EndingInFullStop",
                                [] { throw Exception("Already ends in a full stop."); },
                                {"Already ends in a full stop."}},
                    FailureCase{"BadAlloc", [] { throw std::bad_alloc(); }, {"std::bad_alloc."}},
                    FailureCase{"Abort", [] { throw EAbort(); }, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_P(FailureInAHandler, IsReportedAndTheWindowStaysUsable)
{
    ChooseCity(1);
    ErrorBoxWatcher Watcher;
    FaultHook = [](TFaultPoint Point) {
        if (Point == TFaultPoint::DeliverEvent)
            GetParam().Raise();
    };
    Click(Generate());
    QTest::qWait(50);
    FaultHook = nullptr;

    std::vector<QString> Texts;
    for (const auto &Box : Watcher.Boxes) {
        Texts.push_back(Box.Text);
        EXPECT_EQ(Box.Title, "Nadrevo 1.21");
        EXPECT_EQ(Box.Icon, QMessageBox::Critical);
        EXPECT_EQ(Box.Buttons, QMessageBox::Ok);
    }
    EXPECT_EQ(Texts, GetParam().ExpectedTexts);
    EXPECT_TRUE(Result()->text().isEmpty());

    Click(Generate()); // the next click is handled normally
    EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "B1");
}
