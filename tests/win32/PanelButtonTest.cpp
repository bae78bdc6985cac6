#include "WindowDriver.h"

#include "tests/PanelButtonForm.h"
#include "vcl/win32/Win32Handle.h"

#include <gtest/gtest.h>

#include <memory>

// A control hears its own notifications wherever it sits: the panel sends its child's on.
TEST(PanelButton, AClickReachesTheButtonsHandler)
{
    const auto Form = std::make_unique<TPanelButtonForm>(Application);
    Form->Show();
    const HWND Window = Hwnd(Form->Handle());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == Window; }));
    ASSERT_EQ(GetParent(Hwnd(Form->Button->Handle())), Hwnd(Form->Panel->Handle()));

    Click(Hwnd(Form->Button->Handle()));
    EXPECT_TRUE(PumpUntil([&] { return Form->Clicks == 1; }));
    PressKey(VK_SPACE); // the click gave it the focus
    EXPECT_TRUE(PumpUntil([&] { return Form->Clicks == 2; }));
}
