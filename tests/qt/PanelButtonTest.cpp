#include "tests/PanelButtonForm.h"
#include "vcl/qt/QtHandle.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A control hears its own signals wherever it sits, inside a panel too.
TEST(PanelButton, AClickReachesTheButtonsHandler)
{
    const auto Form = std::make_unique<TPanelButtonForm>(Application);
    Form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(Form->Handle())));
    QWidget *Button = Widget(Form->Button->Handle());
    ASSERT_EQ(Button->parentWidget(), Widget(Form->Panel->Handle()));

    QTest::mouseClick(Button, Qt::LeftButton);
    EXPECT_EQ(Form->Clicks, 1);
    QTest::keyClick(Button, Qt::Key_Space); // the click gave it the focus
    EXPECT_EQ(Form->Clicks, 2);
}
