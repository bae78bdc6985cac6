// The windows at the system's pixel density, which the test program is told on its command
// line: at 96 per inch the layout's own pixels, at any other the layout times density / 96.
#include "MainWindowFixture.h"

#include "generation/RegionListText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace nadrevo::detail;

namespace {

UINT TestDpi = USER_DEFAULT_SCREEN_DPI;

int Scaled(int Pixels, UINT Dpi)
{
    return MulDiv(Pixels, static_cast<int>(Dpi), USER_DEFAULT_SCREEN_DPI);
}

// A control's rectangle within its parent's client area.
RECT PlaceInParent(HWND Control)
{
    RECT Place = OuterRect(Control);
    MapWindowPoints(HWND_DESKTOP, GetParent(Control), reinterpret_cast<POINT *>(&Place), 2);
    return Place;
}

int FontHeight(HWND Window)
{
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return Font.lfHeight;
}

// The client area, the font and every control's place are the description's at that density,
// within a pixel of rounding. A label sizes itself to its text, so only its corner counts.
void ExpectLaidOutAt(const TForm &Form, UINT Dpi)
{
    const TFormDescription &Description = Form.Layout();
    const HWND Window = Hwnd(Form.Handle());
    RECT Client;
    GetClientRect(Window, &Client);
    EXPECT_NEAR(Client.right, Scaled(Description.ClientWidth, Dpi), 1);
    EXPECT_NEAR(Client.bottom, Scaled(Description.ClientHeight, Dpi), 1);
    EXPECT_EQ(FontHeight(Window), -Scaled(Description.Font.Height, Dpi));

    for (const TControlDescription &Row : Description.Controls) {
        SCOPED_TRACE(std::string(Row.Name));
        const auto *Control = dynamic_cast<TControl *>(Form.FindComponent(Row.Name));
        ASSERT_NE(Control, nullptr);
        const HWND Native = Hwnd(Control->Handle());
        const RECT Place = PlaceInParent(Native);
        EXPECT_NEAR(Place.left, Scaled(Row.Left, Dpi), 1);
        EXPECT_NEAR(Place.top, Scaled(Row.Top, Dpi), 1);
        if (Row.Kind != TControlKind::Label) {
            EXPECT_NEAR(Place.right - Place.left, Scaled(Row.Width, Dpi), 1);
            EXPECT_NEAR(Place.bottom - Place.top, Scaled(Row.Height, Dpi), 1);
        }
        if (Row.Kind != TControlKind::Image) { // it has no text
            EXPECT_EQ(FontHeight(Native), -Scaled(Description.Font.Height, Dpi));
        }
    }
}

// Whether the field of the combo box shows its text from the first character.
bool FieldShowsTheStart(HWND Combo)
{
    COMBOBOXINFO Info{};
    Info.cbSize = sizeof Info;
    GetComboBoxInfo(Combo, &Info);
    RECT Field;
    GetClientRect(Info.hwndItem, &Field);
    const LRESULT At =
        SendMessageW(Info.hwndItem, EM_CHARFROMPOS, 0, MAKELPARAM(1, Field.bottom / 2));
    return LOWORD(At) == 0;
}

// The smallest rectangle that holds every pixel of the device context's Width x Height that
// differs from the one at the bottom-right corner, the background.
RECT DrawnPart(HDC DC, int Width, int Height)
{
    const COLORREF Background = GetPixel(DC, Width - 1, Height - 1);
    RECT Drawn{Width, Height, 0, 0};
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            if (GetPixel(DC, X, Y) != Background)
                Drawn = {std::min<LONG>(Drawn.left, X), std::min<LONG>(Drawn.top, Y),
                         std::max<LONG>(Drawn.right, X + 1), std::max<LONG>(Drawn.bottom, Y + 1)};
    return Drawn;
}

// What the program icon's 32 x 32 image covers, drawn on the button face with a margin.
RECT IconDrawnPart()
{
    const HDC Screen = GetDC(nullptr);
    const HDC DC = CreateCompatibleDC(Screen);
    const HBITMAP Bitmap = CreateCompatibleBitmap(Screen, 33, 33);
    const HGDIOBJ Previous = SelectObject(DC, Bitmap);
    RECT All{0, 0, 33, 33};
    FillRect(DC, &All, GetSysColorBrush(COLOR_BTNFACE));
    DrawIconEx(DC, 0, 0,
               static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 32,
                                             32, LR_SHARED)),
               32, 32, 0, nullptr, DI_NORMAL);
    const RECT Drawn = DrawnPart(DC, 33, 33);
    SelectObject(DC, Previous);
    DeleteObject(Bitmap);
    DeleteDC(DC);
    ReleaseDC(nullptr, Screen);
    return Drawn;
}

class Scaling : public MainWindow
{};

} // namespace

TEST_F(Scaling, TheSystemHasTheDensityUnderTest)
{
    const HDC Screen = GetDC(nullptr);
    EXPECT_EQ(static_cast<UINT>(GetDeviceCaps(Screen, LOGPIXELSY)), TestDpi);
    ReleaseDC(nullptr, Screen);
    EXPECT_EQ(GetDpiForWindow(Main()), TestDpi);
}

// Per monitor, version 2 as the manifest asks; Wine tells no version of it from the other.
TEST_F(Scaling, TheWindowIsAwareOfEachMonitorsDensity)
{
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(Main())),
              DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_F(Scaling, TheMainWindowIsLaidOutAtTheDensity)
{
    ExpectLaidOutAt(*Form1, TestDpi);
}

TEST_F(Scaling, TheAboutBoxIsLaidOutAtTheDensityAndCentredByItsOuterSize)
{
    auto *Box = new TAboutBox(Form1); // owned by the main window, which releases it
    Box->Show();
    ASSERT_TRUE(PumpUntil([&] { return Box->Visible(); }));
    ExpectLaidOutAt(*Box, TestDpi);

    const RECT Outer = OuterRect(Hwnd(Box->Handle()));
    EXPECT_NEAR(Outer.left, (GetSystemMetrics(SM_CXSCREEN) - (Outer.right - Outer.left)) / 2, 1);
    EXPECT_NEAR(Outer.top, (GetSystemMetrics(SM_CYSCREEN) - (Outer.bottom - Outer.top)) / 2, 1);

    // The picture is the icon at the density's icon size: what it covers, scaled.
    Pump(100);
    const HWND Picture = Hwnd(Box->ProgramIcon->Handle());
    RECT Area;
    GetClientRect(Picture, &Area);
    const HDC DC = GetDC(Picture);
    const RECT Drawn = DrawnPart(DC, Area.right, Area.bottom);
    ReleaseDC(Picture, DC);
    const RECT Expected = IconDrawnPart();
    EXPECT_NEAR(Drawn.left, Scaled(Expected.left, TestDpi), 2);
    EXPECT_NEAR(Drawn.top, Scaled(Expected.top, TestDpi), 2);
    EXPECT_NEAR(Drawn.right, Scaled(Expected.right, TestDpi), 2);
    EXPECT_NEAR(Drawn.bottom, Scaled(Expected.bottom, TestDpi), 2);
    Box->Close();
}

// Before a move to a monitor of another density, Windows asks the window its size there.
TEST_F(Scaling, TheWindowGivesItsOuterSizeAtAnotherDensity)
{
    for (const UINT Dpi : {96u, 120u, 144u, 192u}) {
        SIZE Size{};
        EXPECT_TRUE(
            SendMessageW(Main(), WM_GETDPISCALEDSIZE, Dpi, reinterpret_cast<LPARAM>(&Size)));
        RECT Expected{0, 0, Scaled(Form1->Layout().ClientWidth, Dpi),
                      Scaled(Form1->Layout().ClientHeight, Dpi)};
        AdjustWindowRectExForDpi(&Expected, GetWindowLongW(Main(), GWL_STYLE), FALSE,
                                 GetWindowLongW(Main(), GWL_EXSTYLE), Dpi);
        EXPECT_EQ(Size.cx, Expected.right - Expected.left) << Dpi;
        EXPECT_EQ(Size.cy, Expected.bottom - Expected.top) << Dpi;
    }
}

// When the window moves to a monitor of another density, Windows tells it the new density and
// suggests a rectangle for it.
TEST_F(Scaling, ANewDensityLaysTheWindowOutAnewInTheSuggestedRectangle)
{
    for (const UINT NewDpi : {TestDpi == 144u ? 96u : 144u, TestDpi}) {
        SCOPED_TRACE(NewDpi);
        RECT Suggested{100, 80, 100 + Scaled(215, NewDpi), 80 + Scaled(135, NewDpi)};
        SendMessageW(Main(), WM_DPICHANGED, MAKEWPARAM(NewDpi, NewDpi),
                     reinterpret_cast<LPARAM>(&Suggested));
        const RECT Outer = OuterRect(Main());
        EXPECT_EQ(Outer.left, Suggested.left);
        EXPECT_EQ(Outer.bottom - Outer.top, Suggested.bottom - Suggested.top);
        for (const TControlDescription &Row : Form1->Layout().Controls) {
            SCOPED_TRACE(std::string(Row.Name));
            const auto *Control = dynamic_cast<TControl *>(Form1->FindComponent(Row.Name));
            const RECT Place = PlaceInParent(Hwnd(Control->Handle()));
            EXPECT_NEAR(Place.left, Scaled(Row.Left, NewDpi), 1);
            EXPECT_NEAR(Place.right - Place.left, Scaled(Row.Width, NewDpi), 1);
            EXPECT_NEAR(Place.bottom - Place.top, Scaled(Row.Height, NewDpi), 1);
            EXPECT_EQ(FontHeight(Hwnd(Control->Handle())), -Scaled(11, NewDpi));
        }
    }
}

// However wide a region's name, the field shows its first character once it is chosen: with
// the arrow keys in the closed field, and from the dropped list with Enter.
TEST_F(Scaling, EveryRegionChosenFromTheKeyboardShowsItsFirstCharacter)
{
    SetFocus(Cities());
    for (std::size_t Position = 0; Position < RegionListTexts.size(); ++Position) {
        PressKey(VK_DOWN);
        ASSERT_TRUE(PumpUntil([&] { return Form1->citySB->ItemIndex() == int(Position); }));
        Pump();
        EXPECT_EQ(WindowText(Cities()), RegionListTexts[Position]);
        EXPECT_TRUE(FieldShowsTheStart(Cities())) << RegionListTexts[Position];
    }
    for (std::size_t Position = RegionListTexts.size() - 1; Position-- > 0;) {
        PressKey(VK_F4);
        ASSERT_TRUE(PumpUntil([&] { return SendMessageW(Cities(), CB_GETDROPPEDSTATE, 0, 0); }));
        PressKey(VK_UP);
        PressKey(VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return !SendMessageW(Cities(), CB_GETDROPPEDSTATE, 0, 0); }));
        Pump();
        EXPECT_EQ(Form1->citySB->ItemIndex(), int(Position));
        EXPECT_TRUE(FieldShowsTheStart(Cities())) << RegionListTexts[Position];
    }
}

// The density under test is the first argument; 96 when none is given.
int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        TestDpi = static_cast<UINT>(std::atoi(argv[1]));
    TApplication Nadrevo(argv[0]);
    Application->Title = "Nadrevo 1.21";
    return RUN_ALL_TESTS();
}
