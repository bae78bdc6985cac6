#include "ErrorBoxWatcher.h"
#include "vcl/qt/QtHandle.h"

#include "Unit1/Unit1.h"
#include "app/Nadrevo.h"
#include "vcl/SysUtils.h"
#include "vcl/TestSeam.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<ErrorBoxWatcher> Watcher;
int WindowsShown = 0;

// Counts every window that is shown while the program runs.
class ShowCounter : public QObject
{
  protected:
    bool eventFilter(QObject *Object, QEvent *Event) override
    {
        if (Event->type() == QEvent::Show && Object->isWidgetType() &&
            static_cast<QWidget *>(Object)->isWindow() && !qobject_cast<QMessageBox *>(Object))
            ++WindowsShown;
        return false;
    }
};

bool CloseMainWindowWhenShown = false;
bool MainWindowWasShown = false;

// Runs as the application object is created: closes the main window, as a user would, once the
// loop is running.
void CloseMainWindowOnceRunning()
{
    if (!CloseMainWindowWhenShown)
        return;
    QTimer::singleShot(0, [] {
        MainWindowWasShown = Form1 && Form1->Visible();
        Widget(Form1->Handle())->close();
    });
}
Q_COREAPP_STARTUP_FUNCTION(CloseMainWindowOnceRunning)

} // namespace

TEST(Startup, ClosingTheMainWindowEndsTheProgramWithZero)
{
    CloseMainWindowWhenShown = true;
    EXPECT_EQ(RunNadrevo("nadrevo"), 0);
    EXPECT_TRUE(MainWindowWasShown);
}

TEST(Startup, AFailureWhileTheMainWindowIsBuiltShowsOneErrorBoxAndEndsWithZero)
{
    ShowCounter Counter;
    FaultHook = [&Counter](TFaultPoint Point) {
        if (Point != TFaultPoint::NewWindow)
            return;
        // The native toolkit exists by now: watch for the box the failure will bring.
        Watcher = std::make_unique<ErrorBoxWatcher>();
        qApp->installEventFilter(&Counter);
        throw Exception("Cannot create window");
    };

    EXPECT_EQ(RunNadrevo("nadrevo"), 0);

    ASSERT_EQ(Watcher->Boxes.size(), 1u);
    EXPECT_EQ(Watcher->Boxes[0].Title, "Nadrevo 1.21");
    EXPECT_EQ(Watcher->Boxes[0].Text, "Cannot create window.");
    EXPECT_EQ(Watcher->Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(WindowsShown, 0);
    Watcher.reset();
}
