#include "ErrorBoxWatcher.h"
#include "MainWindowFixture.h"

#include "tests/FailureCases.h"
#include "vcl/TestSeam.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(Kinds, FailureInAHandler, FailureCases, FailureCaseName);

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

    std::vector<std::string> Texts;
    for (const auto &Box : Watcher.Boxes) {
        Texts.push_back(Box.Text.toStdString());
        EXPECT_EQ(Box.Title, "Nadrevo 1.21");
        EXPECT_EQ(Box.Icon, QMessageBox::Critical);
        EXPECT_EQ(Box.Buttons, QMessageBox::Ok);
    }
    EXPECT_EQ(Texts, GetParam().ExpectedTexts);
    EXPECT_TRUE(Result()->text().isEmpty());

    Click(Generate()); // the next click is handled normally
    EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "B1");
}
