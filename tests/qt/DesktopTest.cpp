// On an X display with a window manager that frames windows after they are shown: what the
// offscreen platform cannot show.
#include "MainWindowFixture.h"
#include "vcl/qt/QtHandle.h"

#include "Unit2/Unit2.h"

#include <QScreen>
#include <QTimer>

using Desktop = MainWindow;

TEST_F(Desktop, EveryAboutBoxIsCentredByItsFrameTheFirstIncluded)
{
    const QRect Screen = Widget(Form1->Handle())->screen()->geometry();
    for (int Round = 0; Round < 3; ++Round) {
        bool Inspected = false;
        QTimer::singleShot(0, [&] {
            QWidget *Box = Widget(AboutBox->Handle());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Box));
            ASSERT_TRUE(QTest::qWaitFor([Box] { return Box->frameGeometry() != Box->geometry(); }))
                << "never framed";
            QTest::qWait(200); // time for a late frame's second placement
            const QPoint Centre = Box->frameGeometry().center();
            EXPECT_NEAR(Centre.x(), Screen.center().x(), 1) << "box " << Round;
            EXPECT_NEAR(Centre.y(), Screen.center().y(), 1) << "box " << Round;
            Box->move(10, 10); // moved away before it closes: the next is centred anew
            QTest::qWait(100);
            QTest::mouseClick(Widget(AboutBox->SpeedButton2->Handle()), Qt::LeftButton);
            Inspected = true;
        });
        QTest::mouseClick(Widget(Form1->SpeedButton1->Handle()), Qt::LeftButton);
        EXPECT_TRUE(Inspected);
    }
}
