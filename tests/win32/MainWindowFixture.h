#pragma once

#include "WindowDriver.h"

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "vcl/win32/Win32Handle.h"
#include "vcl/win32/Win32Text.h"

#include <gtest/gtest.h>

// A fresh main window, shown and active, for each test.
class MainWindow : public testing::Test
{
  protected:
    void SetUp() override
    {
        Form1 = NewForm<TForm1>(Application);
        Form1->Show();
        ASSERT_TRUE(PumpUntil([] { return GetActiveWindow() == Main(); }));
        Pump();
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    static HWND Main() { return Hwnd(Form1->Handle()); }
    static HWND Generate() { return Hwnd(Form1->Button1->Handle()); }
    static HWND Result() { return Hwnd(Form1->Edit1->Handle()); }
    static HWND Cities() { return Hwnd(Form1->citySB->Handle()); }
    static HWND Boy() { return Hwnd(Form1->BoyB->Handle()); }
    static HWND Girl() { return Hwnd(Form1->GirlB->Handle()); }
    static HWND About() { return Hwnd(Form1->SpeedButton1->Handle()); }

    // The control that has the focus: a combo box, for the field inside it.
    static HWND Focused()
    {
        const HWND Focus = GetFocus();
        return Focus && GetParent(Focus) == Cities() ? Cities() : Focus;
    }

    // Drops the list and clicks the item, as a user chooses a region.
    static void ChooseCity(int Position)
    {
        RECT Field;
        GetClientRect(Cities(), &Field);
        ClickAt(Cities(), {Field.right - 8, Field.bottom / 2}); // the drop-down arrow
        COMBOBOXINFO Info{};
        Info.cbSize = sizeof Info;
        GetComboBoxInfo(Cities(), &Info);
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Info.hwndList) != 0; }));
        SendMessageW(Info.hwndList, LB_SETTOPINDEX, Position, 0);
        RECT Item;
        SendMessageW(Info.hwndList, LB_GETITEMRECT, Position, reinterpret_cast<LPARAM>(&Item));
        ClickAt(Info.hwndList, {(Item.left + Item.right) / 2, (Item.top + Item.bottom) / 2});
        ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Info.hwndList); }));
    }
};
