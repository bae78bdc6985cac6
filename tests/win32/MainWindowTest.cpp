#include "MainWindowFixture.h"

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"
#include "tests/RegionFieldTypingCases.h"
#include "tests/TabChainCases.h"

#include <nadrevo/generate.h>

#include <string>

using namespace nadrevo::detail;

namespace {

std::string ComboText()
{
    return WindowText(Hwnd(Form1->citySB->Handle()));
}

// What a click shows, checked against the clock second around it; retried when a second
// boundary falls between the readings.
void ExpectClickShowsNumberOfTheSecond(HWND Button, int Position, bool Male)
{
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        const std::uint32_t Before = nadrevo::ClockSeed();
        Click(Button);
        if (nadrevo::ClockSeed() == Before) {
            EXPECT_EQ(Form1->Edit1->Text(), nadrevo::ComposeIdNumber(Position, Male, Before));
            return;
        }
    }
    FAIL() << "the clock second never held still";
}

LOGFONTW FontOf(HWND Window)
{
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return Font;
}

// Types UTF-8 text, '\b' as Backspace.
void TypeKeys(std::string_view Text)
{
    for (wchar_t Character : Wide(Text)) {
        if (Character == L'\b')
            PressKey(VK_BACK);
        else
            TypeText({&Character, 1});
    }
}

class TabChain : public MainWindow, public testing::WithParamInterface<TabChainCase>
{
  protected:
    // The name of the control that has the focus.
    static std::string_view FocusedName()
    {
        for (std::string_view Name : {"Button1", "Edit1", "citySB", "BoyB", "GirlB"})
            if (Hwnd(static_cast<TControl *>(Form1->FindComponent(Name))->Handle()) == Focused())
                return Name;
        return "none";
    }
};

class RegionFieldTyping : public MainWindow,
                          public testing::WithParamInterface<RegionFieldTypingCase>
{};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, TabChain, TabChainCases, TabChainCaseName);
INSTANTIATE_TEST_SUITE_P(Cases, RegionFieldTyping, RegionFieldTypingCases,
                         RegionFieldTypingCaseName);

TEST_F(MainWindow, StartsWithGenerateDisabledAndTheFocusInTheResultBox)
{
    EXPECT_FALSE(IsWindowEnabled(Generate()));
    EXPECT_EQ(ComboText(), "   戶籍地");
    EXPECT_EQ(Form1->citySB->ItemIndex(), -1);
    EXPECT_TRUE(Form1->BoyB->Checked());
    EXPECT_FALSE(Form1->GirlB->Checked());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_TRUE(GetWindowLongW(Result(), GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(Focused(), Result());
}

TEST_F(MainWindow, HasItsDesignedFrameIconAndFont)
{
    EXPECT_EQ(WindowText(Main()), "Nadrevo 1.21");
    const RECT Outer = OuterRect(Main());
    EXPECT_EQ(Outer.left, 375);
    EXPECT_EQ(Outer.top, 315);
    RECT Client;
    GetClientRect(Main(), &Client);
    EXPECT_EQ(Client.right, 209);
    EXPECT_EQ(Client.bottom, 106);

    const LONG Style = GetWindowLongW(Main(), GWL_STYLE);
    EXPECT_TRUE(Style & WS_SYSMENU);
    EXPECT_TRUE(Style & WS_MINIMIZEBOX);
    EXPECT_FALSE(Style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(Style & WS_THICKFRAME);
    EXPECT_NE(SendMessageW(Main(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(Main(), WM_GETICON, ICON_SMALL, 0), 0);

    for (HWND Control : {Generate(), Result(), Cities(), Boy(), Girl(), About()}) {
        const LOGFONTW Font = FontOf(Control);
        EXPECT_EQ(std::wstring(Font.lfFaceName), L"MS Sans Serif");
        EXPECT_EQ(Font.lfHeight, -11);
        EXPECT_EQ(Font.lfCharSet, DEFAULT_CHARSET);
    }
    EXPECT_EQ(OuterRect(Cities()).bottom - OuterRect(Cities()).top, 21);
}

TEST_F(MainWindow, ListsTheRegionsInTableOrderAndDropsEightAtATime)
{
    ASSERT_EQ(SendMessageW(Cities(), CB_GETCOUNT, 0, 0), static_cast<LRESULT>(RegionCodes.size()));
    for (const TRegionCode &Row : RegionCodes)
        EXPECT_EQ(Utf8(ItemText(Cities(), Row.ListPosition)),
                  RegionListTexts[static_cast<std::size_t>(Row.ListPosition)]);

    SendMessageW(Cities(), CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO Info{};
    Info.cbSize = sizeof Info;
    GetComboBoxInfo(Cities(), &Info);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Info.hwndList) != 0; }));
    RECT List;
    GetClientRect(Info.hwndList, &List);
    const auto ItemHeight = SendMessageW(Info.hwndList, LB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(List.bottom / ItemHeight, 8);
    EXPECT_TRUE(GetWindowLongW(Info.hwndList, GWL_STYLE) & WS_VSCROLL);
    SendMessageW(Cities(), CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(MainWindow, ChoosingARegionEnablesGenerateButShowsNoNumber)
{
    ChooseCity(1);
    EXPECT_TRUE(IsWindowEnabled(Generate()));
    EXPECT_EQ(Form1->citySB->ItemIndex(), 1);
    EXPECT_EQ(ComboText(), "台中市(B)");
    EXPECT_EQ(Form1->Edit1->Text(), "");
}

TEST_P(RegionFieldTyping, SelectsAsTheSystemsComboBoxDoes)
{
    const RegionFieldTypingCase &Case = GetParam();
    if (Case.Chosen >= 0)
        ChooseCity(Case.Chosen);
    SetFocus(Result());
    PressKey(VK_TAB);
    if (Case.Dropped)
        PressKey(VK_F4);
    else if (Case.Chosen >= 0)
        PressKey(VK_END);
    TypeKeys(Case.Text);
    EXPECT_EQ(Form1->citySB->ItemIndex(), Case.Selected) << ComboText();
    EXPECT_TRUE(IsWindowEnabled(Generate()));

    if (Case.Dropped)
        PressKey(VK_ESCAPE);
    ExpectClickShowsNumberOfTheSecond(Generate(), Case.Selected, true);
}

TEST_F(MainWindow, TheProgramSettingTheFieldRaisesNoChange)
{
    SetWindowTextW(Cities(), L"台北市(A)");
    SendMessageW(Cities(), CB_SETCURSEL, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindowEnabled(Generate()));
}

TEST_F(MainWindow, ClearingTheFieldLeavesGenerateEnabled)
{
    ChooseCity(3);
    Click(Cities());
    PressKey(VK_END);
    for (int I = 0; I < 12; ++I)
        PressKey(VK_BACK);
    EXPECT_EQ(ComboText(), "");
    EXPECT_TRUE(IsWindowEnabled(Generate()));
}

TEST_F(MainWindow, GenerateShowsTheNumberOfTheRegionSexAndSecond)
{
    ChooseCity(1);
    ExpectClickShowsNumberOfTheSecond(Generate(), 1, true);
    EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "B1");

    const std::string Shown = Form1->Edit1->Text();
    Click(Girl()); // switching the sex keeps the number until the next click
    EXPECT_TRUE(Form1->GirlB->Checked());
    EXPECT_FALSE(Form1->BoyB->Checked());
    EXPECT_EQ(Form1->Edit1->Text(), Shown);
    ExpectClickShowsNumberOfTheSecond(Generate(), 1, false);
    EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "B2");

    ChooseCity(8);
    ExpectClickShowsNumberOfTheSecond(Generate(), 8, false);
}

TEST_P(TabChain, FromTheResultBoxVisitsTheTabStopsInOrder)
{
    const TabChainCase &Case = GetParam();
    if (Case.GenerateEnabled)
        ChooseCity(0);
    if (Case.GirlChecked)
        Click(Girl());
    SetFocus(Result());
    for (std::string_view Expected : Case.Visited) {
        PressKey(VK_TAB, Case.Backward);
        EXPECT_EQ(FocusedName(), Expected);
    }
}

TEST_F(MainWindow, ArrowKeysMoveWithinTheRadioGroup)
{
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_EQ(Focused(), Boy());
    PressKey(VK_DOWN);
    EXPECT_EQ(Focused(), Girl());
    EXPECT_TRUE(Form1->GirlB->Checked());
    EXPECT_FALSE(Form1->BoyB->Checked());
    PressKey(VK_UP);
    EXPECT_EQ(Focused(), Boy());
    EXPECT_TRUE(Form1->BoyB->Checked());
}

TEST_F(MainWindow, SpaceAndEnterPressAFocusedGenerateButEnterElsewhereDoesNothing)
{
    ChooseCity(4);
    SetFocus(Result());
    PressKey(VK_RETURN);
    EXPECT_EQ(Form1->Edit1->Text(), "");
    PressKey(VK_TAB, true);
    ASSERT_EQ(Focused(), Generate());

    for (WORD Key : {VK_SPACE, VK_RETURN}) {
        SetWindowTextW(Result(), L"");
        PressKey(Key);
        EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "E1") << Key;
    }
    EXPECT_FALSE(GetWindowLongW(Generate(), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(MainWindow, TheResultBoxSelectsAllWhenTabbedIntoAndRefusesTyping)
{
    ChooseCity(0);
    Click(Generate());
    const std::string Number = Form1->Edit1->Text();
    ASSERT_EQ(Number.size(), 10u);
    SetFocus(Generate());
    PressKey(VK_TAB);
    ASSERT_EQ(Focused(), Result());
    DWORD Start = 0, End = 0;
    SendMessageW(Result(), EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
                 reinterpret_cast<LPARAM>(&End));
    EXPECT_EQ(Start, 0u);
    EXPECT_EQ(End, 10u);

    TypeText(L"7");
    PressKey(VK_BACK);
    PressKey(VK_DELETE);
    SendMessageW(Result(), WM_CUT, 0, 0);
    SendMessageW(Result(), WM_PASTE, 0, 0);
    EXPECT_EQ(Form1->Edit1->Text(), Number);
}

TEST_F(MainWindow, TheAboutButtonIsFlatAndNeverTakesTheFocus)
{
    const auto Corner = [] {
        const HDC DC = GetDC(About());
        const COLORREF Colour = GetPixel(DC, 0, 0);
        ReleaseDC(About(), DC);
        return Colour;
    };
    EXPECT_EQ(Corner(), GetSysColor(COLOR_BTNFACE));
    MoveTo(About(), {20, 8});
    EXPECT_EQ(Corner(), GetSysColor(COLOR_BTNHIGHLIGHT)); // the frame, once the pointer is over it

    EXPECT_FALSE(GetWindowLongW(About(), GWL_STYLE) & WS_TABSTOP);
    WhenReady([] { return AboutBox && AboutBox->Visible(); },
              [] { Click(Hwnd(AboutBox->SpeedButton2->Handle())); });
    Click(About());
    ASSERT_TRUE(PumpUntil([] { return AboutBox && !AboutBox->Visible(); }));
    Pump();
    EXPECT_EQ(Focused(), Result());
}
