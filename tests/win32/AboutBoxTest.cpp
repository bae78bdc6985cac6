#include "ErrorBoxWatcher.h"
#include "MainWindowFixture.h"

#include "vcl/TestSeam.h"

#include <functional>

namespace {

bool Shown()
{
    return AboutBox && AboutBox->Visible();
}

// Runs Inspect while the About box that a click on About opened is shown, then lets the click
// return; Inspect closes the box.
void WhileAboutIsShown(std::function<void(TAboutBox &)> Inspect)
{
    bool Inspected = false;
    WhenReady(Shown, [&] {
        Inspect(*AboutBox);
        Inspected = true;
    });
    Click(Hwnd(Form1->SpeedButton1->Handle()));
    EXPECT_TRUE(PumpUntil([&] { return Inspected && !Shown(); }));
}

void ClickLeave(TAboutBox &Box)
{
    Click(Hwnd(Box.SpeedButton2->Handle()));
}

// The close box, as the system menu and Alt+F4 close a window.
void ClickCloseBox(TAboutBox &Box)
{
    PostMessageW(Hwnd(Box.Handle()), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
}

BOOL CALLBACK CountBox(HWND Window, LPARAM Count)
{
    *reinterpret_cast<int *>(Count) += WindowText(Window) == "About";
    return TRUE;
}

int BoxesOfThread()
{
    int Count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountBox, reinterpret_cast<LPARAM>(&Count));
    return Count;
}

// Notes, on the box, whether the main window was enabled and active as the box was hidden.
LRESULT CALLBACK WatchHiding(int Code, WPARAM WParam, LPARAM LParam)
{
    const auto *Call = reinterpret_cast<const CWPSTRUCT *>(LParam);
    if (Call->message == WM_SHOWWINDOW && !Call->wParam && AboutBox &&
        Call->hwnd == Hwnd(AboutBox->Handle())) {
        const HWND Main = Hwnd(Form1->Handle());
        const bool Ready = GetActiveWindow() == Main && IsWindowEnabled(Main);
        SetPropW(Call->hwnd, L"MainActive", reinterpret_cast<HANDLE>(Ready));
    }
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

} // namespace

using AboutBoxTest = MainWindow;

TEST_F(AboutBoxTest, ShowsTheNameVersionAndIconInAFixedDialogFrame)
{
    WhileAboutIsShown([](TAboutBox &Box) {
        const HWND Window = Hwnd(Box.Handle());
        EXPECT_EQ(WindowText(Window), "About");
        RECT Client;
        GetClientRect(Window, &Client);
        EXPECT_EQ(Client.right, 210);
        EXPECT_EQ(Client.bottom, 109);
        const LONG Style = GetWindowLongW(Window, GWL_STYLE);
        EXPECT_TRUE(Style & WS_SYSMENU);
        EXPECT_FALSE(Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
        EXPECT_TRUE(GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        EXPECT_EQ(GetWindow(Window, GW_OWNER), Main());

        EXPECT_EQ(WindowText(Hwnd(Box.ProductName->Handle())), "程式名稱: Nadrevo");
        EXPECT_EQ(WindowText(Hwnd(Box.Version->Handle())), "版本:1.21");
        EXPECT_FALSE(WindowText(Hwnd(Box.Copyright->Handle())).empty());
        EXPECT_LE(OuterRect(Hwnd(Box.Copyright->Handle())).right -
                      OuterRect(Hwnd(Box.Copyright->Handle())).left,
                  150);
        // The icon's pixels at the picture's top-left corner, not the panel's ground.
        const HWND Picture = Hwnd(Box.ProgramIcon->Handle());
        const HDC DC = GetDC(Picture);
        int Painted = 0;
        for (int Y = 0; Y < 32; Y += 4)
            for (int X = 0; X < 32; X += 4)
                Painted += GetPixel(DC, X, Y) != GetSysColor(COLOR_BTNFACE);
        ReleaseDC(Picture, DC);
        EXPECT_GT(Painted, 8);
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, LeavingRestoresTheMainWindowAsItWas)
{
    using Close = std::function<void(TAboutBox &)>;
    ChooseCity(2);
    Click(Girl());
    Click(Generate());
    const std::string Number = Form1->Edit1->Text();
    SetFocus(Result());

    for (const Close &Leave : {Close(ClickLeave), Close(ClickCloseBox)}) {
        WhileAboutIsShown([&](TAboutBox &Box) {
            EXPECT_FALSE(IsWindowEnabled(Main()));
            Leave(Box);
        });
        EXPECT_FALSE(AboutBox->Visible());
        EXPECT_EQ(AboutBox->ModalResult(), mrCancel);
        EXPECT_TRUE(IsWindowEnabled(Main()));
        EXPECT_EQ(GetActiveWindow(), Main());
        EXPECT_EQ(Focused(), Result());
        EXPECT_EQ(Form1->citySB->ItemIndex(), 2);
        EXPECT_TRUE(Form1->GirlB->Checked());
        EXPECT_EQ(Form1->Edit1->Text(), Number);
        EXPECT_TRUE(Form1->Button1->Enabled());
    }
}

TEST_F(AboutBoxTest, TheMainWindowIsActiveAgainBeforeTheBoxDisappears)
{
    const HHOOK Hook =
        SetWindowsHookExW(WH_CALLWNDPROC, WatchHiding, nullptr, GetCurrentThreadId());
    WhileAboutIsShown(ClickLeave);
    UnhookWindowsHookEx(Hook);
    EXPECT_NE(GetPropW(Hwnd(AboutBox->Handle()), L"MainActive"), nullptr);
}

TEST_F(AboutBoxTest, TheMainWindowTakesNoInputWhileTheBoxIsShown)
{
    ChooseCity(0);
    WhileAboutIsShown([](TAboutBox &Box) {
        Click(Generate());
        PressKey(VK_SPACE);
        TypeText(L"a");
        EXPECT_EQ(Form1->Edit1->Text(), "");
        EXPECT_EQ(WindowText(Cities()), "台北市(A)");
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, TabEnterAndEscapeLeaveTheBoxOpen)
{
    WhileAboutIsShown([](TAboutBox &Box) {
        for (WORD Key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_DOWN, VK_SPACE})
            PressKey(Key);
        EXPECT_TRUE(Box.Visible());
        EXPECT_EQ(Box.ModalResult(), mrNone);
        ClickLeave(Box);
    });
}

TEST_F(AboutBoxTest, EachBoxIsCentredAndReplacesTheLast)
{
    const POINT Centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    TAboutBox *Previous = nullptr;
    for (int Round = 0; Round < 2; ++Round) {
        WhileAboutIsShown([&](TAboutBox &Box) {
            EXPECT_NE(&Box, Previous);
            const RECT Outer = OuterRect(Hwnd(Box.Handle()));
            EXPECT_NEAR((Outer.left + Outer.right) / 2, Centre.x, 1);
            EXPECT_NEAR((Outer.top + Outer.bottom) / 2, Centre.y, 1);
            SetWindowPos(Hwnd(Box.Handle()), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ClickLeave(Box);
        });
        Previous = AboutBox;
    }
    EXPECT_EQ(BoxesOfThread(), 1);
}

TEST_F(AboutBoxTest, AFailureWhileShownHidesTheBoxBeforeItIsReported)
{
    ErrorBoxWatcher Watcher;
    FaultHook = [&](TFaultPoint Point) {
        if (Point == TFaultPoint::ShowModal)
            throw Exception("Out of window resources");
    };
    Click(About());
    FaultHook = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return !Watcher.Boxes.empty(); }));
    Pump();
    ASSERT_EQ(Watcher.Boxes.size(), 1u);
    EXPECT_EQ(Watcher.Boxes[0].Text, "Out of window resources.");
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_TRUE(IsWindowEnabled(Main()));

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
    Click(About());
    FaultHook = nullptr;
    Pump(100);
    EXPECT_EQ(Watcher.Boxes.size(), 1u);
    EXPECT_EQ(AboutBox, Previous);
}
