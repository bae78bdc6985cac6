#include "MainWindowFixture.h"
#include "vcl/qt/QtHandle.h"

#include "Unit2/Unit2.h"
#include "vcl/TestSeam.h"

#include "ErrorBoxWatcher.h"

#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <functional>

namespace {

QWidget *AboutButton()
{
    return Widget(Form1->SpeedButton1->Handle());
}

// Runs Inspect while the About box that a click on About opened is shown, then lets the click
// return; Inspect closes the box.
void WhileAboutIsShown(std::function<void(TAboutBox &)> Inspect)
{
    bool Inspected = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(AboutBox, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget(AboutBox->Handle())));
        Inspect(*AboutBox);
        Inspected = true;
    });
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    EXPECT_TRUE(Inspected);
}

void ClickLeave(TAboutBox &Box)
{
    QTest::mouseClick(Widget(Box.SpeedButton2->Handle()), Qt::LeftButton);
}

QString LabelText(TLabel *Label)
{
    return static_cast<QLabel *>(Widget(Label->Handle()))->text();
}

} // namespace

using AboutBoxTest = MainWindow;

TEST_F(AboutBoxTest, ShowsTheNameVersionAndIcon)
{
    WhileAboutIsShown([](TAboutBox &Box) {
        EXPECT_EQ(Widget(Box.Handle())->windowTitle(), "About");
        EXPECT_EQ(Widget(Box.Handle())->size(), QSize(210, 109));
        EXPECT_EQ(LabelText(Box.ProductName), QString::fromUtf8("程式名稱: Nadrevo"));
        EXPECT_EQ(LabelText(Box.Version), QString::fromUtf8("版本:1.21"));
        EXPECT_FALSE(LabelText(Box.Copyright).isEmpty());
        EXPECT_LE(Widget(Box.Copyright->Handle())->width(), 150);
        const QPixmap Icon = static_cast<QLabel *>(Widget(Box.ProgramIcon->Handle()))->pixmap();
        EXPECT_EQ(Icon.size(), QSize(32, 32));
        ClickLeave(Box);
    });
}

// Each label keeps its row's height, and its text is whole in it: no ink in its first or last
// row, where the fallback font's taller line would be cut off or run into the bevel below.
TEST_F(AboutBoxTest, EveryCaptionFitsItsRowAboveThePanelsBevel)
{
    WhileAboutIsShown([](TAboutBox &Box) {
        const QWidget *Panel = Widget(Box.Panel1->Handle());
        for (TLabel *Label : {Box.ProductName, Box.Version, Box.Copyright}) {
            QWidget *Native = Widget(Label->Handle());
            SCOPED_TRACE(LabelText(Label).toStdString());
            EXPECT_EQ(Native->height(), 13);
            EXPECT_LE(Native->geometry().bottom(), Panel->height() - 3);
            const QImage Image = Native->grab().toImage();
            const int Ground = qGray(Native->palette().color(QPalette::Window).rgb());
            int Inked = 0; // clearly darker than the ground, not just a smoothed edge
            for (int X = 0; X < Image.width(); ++X)
                for (int Y : {0, Image.height() - 1})
                    Inked += qGray(Image.pixel(X, Y)) < Ground - 64;
            EXPECT_EQ(Inked, 0);
        }
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, LeavingRestoresTheMainWindowAsItWas)
{
    using Close = std::function<void(TAboutBox &)>;
    const Close Ways[] = {ClickLeave, [](TAboutBox &Box) { Widget(Box.Handle())->close(); }};
    ChooseCity(2);
    Click(Girl());
    Click(Generate());
    const std::string Number = Form1->Edit1->Text();
    Result()->setFocus(Qt::TabFocusReason);

    for (const Close &Leave : Ways) {
        WhileAboutIsShown([&](TAboutBox &Box) {
            EXPECT_TRUE(Box.Visible());
            Leave(Box);
        });
        EXPECT_FALSE(AboutBox->Visible());
        EXPECT_EQ(AboutBox->ModalResult(), mrCancel);
        // The main window itself, not the box it counts as active while the box still is.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QApplication::activeWindow() == Widget(Form1->Handle()); }));
        EXPECT_EQ(QApplication::focusWidget(), Result());
        EXPECT_EQ(Form1->citySB->ItemIndex(), 2);
        EXPECT_TRUE(Form1->GirlB->Checked());
        EXPECT_EQ(Form1->Edit1->Text(), Number);
        EXPECT_TRUE(Form1->Button1->Enabled());
    }
}

TEST_F(AboutBoxTest, TheMainWindowTakesNoInputWhileTheBoxIsShown)
{
    ChooseCity(0);
    WhileAboutIsShown([](TAboutBox &Box) {
        QTest::mouseClick(Widget(Form1->Handle())->windowHandle(), Qt::LeftButton, {},
                          Generate()->geometry().center());
        QTest::keyClick(Widget(Form1->Handle())->windowHandle(), Qt::Key_Space);
        QTest::keyClick(Widget(Form1->Handle())->windowHandle(), Qt::Key_A);
        EXPECT_TRUE(Result()->text().isEmpty());
        EXPECT_EQ(Cities()->currentText(), QString::fromUtf8("台北市(A)"));
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, TabEnterAndEscapeLeaveTheBoxOpen)
{
    WhileAboutIsShown([](TAboutBox &Box) {
        for (Qt::Key Key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down})
            QTest::keyClick(Widget(Box.Handle())->windowHandle(), Key);
        QTest::qWait(10);
        EXPECT_TRUE(Box.Visible());
        EXPECT_EQ(Box.ModalResult(), mrNone);
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, EachBoxIsCentredAndReplacesTheLast)
{
    const QRect Screen = Widget(Form1->Handle())->screen()->geometry();
    TAboutBox *Previous = nullptr;
    for (int Round = 0; Round < 2; ++Round) {
        WhileAboutIsShown([&](TAboutBox &Box) {
            EXPECT_NE(&Box, Previous);
            EXPECT_EQ(Widget(Box.Handle())->frameGeometry().center(), Screen.center());
            Widget(Box.Handle())->move(10, 10); // moved away before it closes
            ClickLeave(Box);
        });
        Previous = AboutBox;
    }
    int Boxes = 0;
    for (QWidget *Window : QApplication::topLevelWidgets())
        Boxes += Window->windowTitle() == "About";
    EXPECT_EQ(Boxes, 1);
}

TEST_F(AboutBoxTest, AFailureWhileShownHidesTheBoxBeforeItIsReported)
{
    ErrorBoxWatcher Watcher;
    bool BoxHiddenWhenReported = false;
    FaultHook = [&](TFaultPoint Point) {
        if (Point == TFaultPoint::ShowModal)
            throw Exception("Out of window resources");
    };
    QTimer::singleShot(0, [&] { BoxHiddenWhenReported = AboutBox && !AboutBox->Visible(); });
    Click(AboutButton());
    FaultHook = nullptr;
    QTest::qWait(50);
    ASSERT_EQ(Watcher.Boxes.size(), 1u);
    EXPECT_EQ(Watcher.Boxes[0].Text, "Out of window resources.");
    EXPECT_TRUE(BoxHiddenWhenReported);
    EXPECT_FALSE(AboutBox->Visible());

    ChooseCity(0); // the main window is usable again
    Click(Generate());
    EXPECT_EQ(Form1->Edit1->Text().front(), 'A');
}

TEST_F(AboutBoxTest, AFailedCreationKeepsThePreviousBox)
{
    WhileAboutIsShown(ClickLeave);
    TAboutBox *const Previous = AboutBox;

    ErrorBoxWatcher Watcher;
    FaultHook = [](TFaultPoint Point) {
        if (Point == TFaultPoint::NewWindow)
            throw Exception("Out of window resources");
    };
    Click(AboutButton());
    FaultHook = nullptr;
    QTest::qWait(50);
    EXPECT_EQ(Watcher.Boxes.size(), 1u);
    EXPECT_EQ(AboutBox, Previous);
}
