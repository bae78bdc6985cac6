#include "vcl/Forms.h"

#include "vcl/TestSeam.h"
#include "vcl/win32/Win32Accessible.h"
#include "vcl/win32/Win32Backend.h"
#include "vcl/win32/Win32Dpi.h"
#include "vcl/win32/Win32Gdi.h"
#include "vcl/win32/Win32Handle.h"
#include "vcl/win32/Win32Loop.h"
#include "vcl/win32/Win32Text.h"

#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr wchar_t FormClass[] = L"NadrevoForm";
ATOM FormAtom = 0;

struct TFrameStyle
{
    DWORD Style, ExStyle;
};

TFrameStyle FrameOf(TBorderStyle Border)
{
    switch (Border) {
    case TBorderStyle::Single:
        return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0};
    case TBorderStyle::Dialog:
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
    }
    return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0};
}

// Index moved around a ring of Count places.
int Wrapped(int Index, int Count)
{
    return (Index % Count + Count) % Count;
}

// The radio button beside Radio within its group, Step -1 the one before; wraps around.
HWND NextInGroup(HWND Radio, int Step)
{
    const std::vector<HWND> Group = RadioGroup(Radio);
    const auto At = static_cast<int>(std::ranges::find(Group, Radio) - Group.begin());
    return Group[Wrapped(At + Step, static_cast<int>(Group.size()))];
}

std::unique_ptr<TFont> NewFont(const TFontDescription &Font, UINT Dpi)
{
    return std::make_unique<TFont>(
        CreateFontW(-Scaled(Font.Height, Dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, Wide(Font.Name).c_str()));
}

} // namespace

// The native window of a form. It goes after the controls, and its font after it.
class TFormWindow
{
  public:
    TFormWindow(TForm &Form, HWND Owner);
    // The form is half gone by now: what the window still receives goes to the system.
    ~TFormWindow()
    {
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        DestroyWindow(Window);
    }
    TFormWindow(const TFormWindow &) = delete;
    TFormWindow &operator=(const TFormWindow &) = delete;

    // The form window that Window is, or null.
    static TFormWindow *Of(HWND Window);
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    static bool TranslateKey(const MSG &Message);

    LRESULT HandleMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    // Lays the form out at that pixel density: the outer size for its client area, the font,
    // the controls' places and the caption's icons.
    SIZE OuterSize(UINT AtDpi) const;
    void FitFrame();
    void Rescale(UINT NewDpi);
    void SetIcons();
    void PlaceOnScreen();
    // The first tab stop that can take the focus, as the tab order gives them; Step -1 goes
    // backwards. From is where to start looking, exclusive; -1 or the chain's size for an end.
    TControl *NextTabStop(int From, int Step) const;
    // The tab chain's position of the control that holds the focus, or -1.
    int FocusedTabStop() const;
    void Focus(TControl *Control);

    TForm &Form;
    const HWND Window;
    UINT Dpi;
    std::unique_ptr<TFont> Font;
    HWND SavedFocus = nullptr; // the focused control while the form is inactive
    bool Modal = false;
};

namespace {

// Created at the designed size, and sized for its density once it has one.
HWND CreateFormWindow(TFormWindow *Native, const TFormDescription &Description, HWND Owner)
{
    const TFrameStyle Frame = FrameOf(Description.BorderStyle);
    const bool Designed = Description.Position == TPosition::Designed;
    const HWND Window = CreateWindowExW(
        Frame.ExStyle, FormClass, Wide(Description.Caption).c_str(), Frame.Style,
        Designed ? Description.Left : CW_USEDEFAULT, Designed ? Description.Top : CW_USEDEFAULT,
        Description.ClientWidth, Description.ClientHeight, Owner, nullptr, Instance(), Native);
    if (!Window)
        throw Exception("Cannot create window");
    return Window;
}

} // namespace

TFormWindow::TFormWindow(TForm &Form, HWND Owner)
    : Form(Form), Window(CreateFormWindow(this, Form.Description, Owner)), Dpi(DpiOf(Window)),
      Font(NewFont(Form.Description.Font, Dpi))
{
    FitFrame();
    SetIcons();
}

SIZE TFormWindow::OuterSize(UINT AtDpi) const
{
    const TFrameStyle Frame = FrameOf(Form.Description.BorderStyle);
    RECT Outer{0, 0, Scaled(Form.Description.ClientWidth, AtDpi),
               Scaled(Form.Description.ClientHeight, AtDpi)};
    AdjustForDpi(Outer, Frame.Style, Frame.ExStyle, AtDpi);
    return {Outer.right - Outer.left, Outer.bottom - Outer.top};
}

void TFormWindow::FitFrame()
{
    const SIZE Outer = OuterSize(Dpi);
    SetWindowPos(Window, nullptr, 0, 0, Outer.cx, Outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormWindow::SetIcons()
{
    const std::string_view Icon = Form.Description.Icon;
    if (Icon.empty())
        return;
    SendMessageW(Window, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(ResourceIcon(Icon, MetricFor(SM_CXICON, Dpi))));
    SendMessageW(Window, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(ResourceIcon(Icon, MetricFor(SM_CXSMICON, Dpi))));
}

// The new font goes to the controls before the old one is released.
void TFormWindow::Rescale(UINT NewDpi)
{
    Dpi = NewDpi;
    std::unique_ptr<TFont> NewOne = NewFont(Form.Description.Font, Dpi);
    for (const TControlDescription &Row : Form.Description.Controls)
        if (auto *Control = dynamic_cast<TControl *>(Form.FindComponent(Row.Name)))
            ::Rescale(Hwnd(Control->Handle()), Row, NewOne->Get(), Dpi);
    Font = std::move(NewOne);
    SetIcons();
}

TFormWindow *TFormWindow::Of(HWND Window)
{
    if (!Window || GetClassLongPtrW(Window, GCW_ATOM) != FormAtom)
        return nullptr;
    return reinterpret_cast<TFormWindow *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

LRESULT CALLBACK TFormWindow::Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_NCCREATE) {
        const auto *Create = reinterpret_cast<const CREATESTRUCTW *>(LParam);
        SetWindowLongPtrW(Window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(Create->lpCreateParams));
    }
    TFormWindow *Native = Of(Window);
    if (!Native)
        return DefWindowProcW(Window, Message, WParam, LParam);
    return Guarded([&] { return Native->HandleMessage(Window, Message, WParam, LParam); });
}

LRESULT TFormWindow::HandleMessage(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_CLOSE:
        Form.Close();
        return 0;
    case WM_COMMAND:
        return ForwardCommand(WParam, LParam);
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(Font->Get());
    case WM_SETFONT:
        return 0;
    case WM_GETDPISCALEDSIZE:
        // Asked before a move to another density: the frame's size there, exactly, rather than
        // this one's scaled, so that the suggested rectangle holds the layout's client area.
        *reinterpret_cast<SIZE *>(LParam) = OuterSize(static_cast<UINT>(WParam));
        return TRUE;
    case WM_DPICHANGED: {
        // Moved to a monitor of another density: laid out for it, in the place Windows suggests.
        Rescale(HIWORD(WParam));
        const RECT &Suggested = *reinterpret_cast<const RECT *>(LParam);
        SetWindowPos(Window, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_ACTIVATE:
        // The focus leaves with the form and comes back to the same control.
        if (LOWORD(WParam) == WA_INACTIVE) {
            const HWND Focused = GetFocus();
            SavedFocus = Focused && IsChild(Window, Focused) ? Focused : nullptr;
        } else if (!HIWORD(WParam)) {
            if (SavedFocus && IsWindow(SavedFocus) && IsWindowEnabled(SavedFocus))
                SetFocus(SavedFocus);
            else if (TControl *First = NextTabStop(-1, 1))
                Focus(First);
            else
                SetFocus(Window);
        }
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

TControl *TFormWindow::NextTabStop(int From, int Step) const
{
    const int Count = static_cast<int>(Form.TabChain.size());
    for (int I = 1; I <= Count; ++I) {
        TControl *Control = Form.TabChain[Wrapped(From + Step * I, Count)];
        const HWND Native = Hwnd(Control->Handle());
        // A radio button is a tab stop while it is checked: the group's one stop.
        const auto *Radio = dynamic_cast<TRadioButton *>(Control);
        if (IsWindowEnabled(Native) && IsWindowVisible(Native) && (!Radio || Radio->Checked()))
            return Control;
    }
    return nullptr;
}

int TFormWindow::FocusedTabStop() const
{
    const HWND Focused = GetFocus();
    for (std::size_t I = 0; I < Form.TabChain.size(); ++I) {
        const HWND Native = Hwnd(Form.TabChain[I]->Handle());
        if (Focused == Native || IsChild(Native, Focused)) // a combo box's field is its child
            return static_cast<int>(I);
    }
    return -1;
}

void TFormWindow::Focus(TControl *Control)
{
    const HWND Native = Hwnd(Control->Handle());
    SetFocus(Native);
    if (dynamic_cast<TEdit *>(Control)) // entered by keyboard: the whole text is selected
        SendMessageW(Native, EM_SETSEL, 0, -1);
}

void TFormWindow::PlaceOnScreen()
{
    if (Form.Description.Position != TPosition::ScreenCenter)
        return;
    RECT Outer;
    GetWindowRect(Window, &Outer);
    const int Width = Outer.right - Outer.left, Height = Outer.bottom - Outer.top;
    SetWindowPos(Window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - Width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - Height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

void DispatchOne(MSG &Message)
{
    if (!TranslateFormKey(Message)) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

// Every top-level window of the program that takes input, but Except; they are enabled again
// when this goes.
class TDisabledWindows
{
  public:
    explicit TDisabledWindows(HWND Except) : Except(Except)
    {
        EnumThreadWindows(GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(this));
        for (HWND Window : Windows)
            EnableWindow(Window, FALSE);
    }
    ~TDisabledWindows()
    {
        for (HWND Window : Windows)
            EnableWindow(Window, TRUE);
    }
    TDisabledWindows(const TDisabledWindows &) = delete;
    TDisabledWindows &operator=(const TDisabledWindows &) = delete;

  private:
    static BOOL CALLBACK Collect(HWND Window, LPARAM Self)
    {
        auto &This = *reinterpret_cast<TDisabledWindows *>(Self);
        if (Window != This.Except && IsWindowVisible(Window) && IsWindowEnabled(Window))
            This.Windows.push_back(Window);
        return TRUE;
    }

    const HWND Except;
    std::vector<HWND> Windows;
};

} // namespace

bool TranslateFormKey(const MSG &Message)
{
    return TFormWindow::TranslateKey(Message);
}

bool TFormWindow::TranslateKey(const MSG &Message)
{
    if (Message.message != WM_KEYDOWN)
        return false;
    TFormWindow *Native = Of(GetAncestor(Message.hwnd, GA_ROOT));
    if (!Native)
        return false;
    TFormWindow &Window = *Native;
    const int At = Window.FocusedTabStop();
    TControl *Focused = At >= 0 ? Window.Form.TabChain[At] : nullptr;
    const bool Shift = GetKeyState(VK_SHIFT) < 0;

    switch (Message.wParam) {
    case VK_TAB: {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        // With nothing of the chain focused, the search starts from the end it walks away from.
        const int End = Shift ? static_cast<int>(Window.Form.TabChain.size()) : -1;
        if (TControl *Next = Window.NextTabStop(At >= 0 ? At : End, Shift ? -1 : 1))
            Window.Focus(Next);
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!dynamic_cast<TRadioButton *>(Focused))
            return false;
        {
            const int Step = Message.wParam == VK_LEFT || Message.wParam == VK_UP ? -1 : 1;
            const HWND Next = NextInGroup(Hwnd(Focused->Handle()), Step);
            SetFocus(Next);
            SendMessageW(Next, BM_CLICK, 0, 0);
        }
        return true;
    case VK_RETURN:
    case VK_ESCAPE:
        // A dropped list takes them itself, to choose or to close.
        if (dynamic_cast<TComboBox *>(Focused) &&
            SendMessageW(Hwnd(Focused->Handle()), CB_GETDROPPEDSTATE, 0, 0))
            return false;
        // Enter presses a focused push button; there is no default button, and no cancel one.
        if (Message.wParam == VK_RETURN && dynamic_cast<TButton *>(Focused))
            SendMessageW(Hwnd(Focused->Handle()), BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

void ProcessMessages()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        if (Message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(Message.wParam)); // for the loop that ends on it
            return;
        }
        DispatchOne(Message);
    }
}

TForm::TForm(TComponent *Owner, const TFormDescription &Description)
    : TComponent(Owner), Description(Description)
{
    RaiseFaultAt(TFaultPoint::NewWindow);
    // A form owned by another is a box over it: it has no taskbar button of its own.
    const auto *OwnerForm = dynamic_cast<TForm *>(Owner);
    Native.reset(new TFormWindow(*this, OwnerForm ? Hwnd(OwnerForm->Handle()) : nullptr));
    // A screen reader takes a plain top-level window for a window; a box must say it is one.
    if (Description.BorderStyle == TBorderStyle::Dialog)
        DescribeToScreenReaders(Native->Window, {.Role = ROLE_SYSTEM_DIALOG});
    BuildControls();
}

TNativeWindow *TForm::Handle() const
{
    return Native ? HandleOf(Native->Window) : nullptr;
}

bool TForm::Visible() const
{
    return IsWindowVisible(Native->Window);
}

void TForm::Show()
{
    Native->PlaceOnScreen();
    ShowWindow(Native->Window, SW_SHOW);
    SetForegroundWindow(Native->Window);
}

bool TForm::ShownModally() const
{
    return Native->Modal;
}

void TForm::Hide()
{
    ShowWindow(Native->Window, SW_HIDE);
}

void TForm::SetModalResult(int ModalResult)
{
    Result = ModalResult;
}

int TForm::ShowModal()
{
    const HWND Active = GetActiveWindow();
    Result = mrNone;
    Native->Modal = true;

    // Runs however the modal display ends, a failure included: the windows below are enabled
    // and the one that was active is activated before the box disappears, so that the
    // activation does not pass to another program.
    struct Restore
    {
        TForm &Form;
        HWND Active;
        std::unique_ptr<TDisabledWindows> Disabled;
        ~Restore()
        {
            Form.Native->Modal = false;
            Disabled.reset();
            if (Active)
                SetActiveWindow(Active);
            ShowWindow(Form.Native->Window, SW_HIDE);
        }
    } RestoreOnExit{*this, Active, nullptr};

    Show();
    RestoreOnExit.Disabled = std::make_unique<TDisabledWindows>(Native->Window);
    RaiseFaultAt(TFaultPoint::ShowModal);
    MSG Message;
    while (Result == mrNone) {
        if (GetMessageW(&Message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(Message.wParam)); // the outer loop ends too
            break;
        }
        DispatchOne(Message);
    }
    return Result;
}

class TNativeApplication
{
  public:
    // COM carries the windows' descriptions to screen readers.
    TNativeApplication() : Com(OleInitialize(nullptr))
    {
        FormAtom = RegisterWindowClass(FormClass, TFormWindow::Procedure, 0, 0);
        RegisterControlClasses();
    }
    // The classes go with the application, so that another one in the same process (as in
    // tests) can register them anew.
    ~TNativeApplication()
    {
        UnregisterControlClasses();
        UnregisterClassW(FormClass, Instance());
        FormAtom = 0;
        if (SUCCEEDED(Com))
            OleUninitialize();
    }
    TNativeApplication(const TNativeApplication &) = delete;
    TNativeApplication &operator=(const TNativeApplication &) = delete;

  private:
    const HRESULT Com;
};

void TNativeRelease::operator()(TFormWindow *Window) const
{
    delete Window;
}

void TNativeRelease::operator()(TNativeApplication *Native) const
{
    delete Native;
}

TApplication::TApplication(std::string) : TComponent(nullptr)
{
    Native.reset(new TNativeApplication);
    Application = this;
}

void TApplication::RunMessageLoop()
{
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        DispatchOne(Message);
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::ShowException(const std::exception &E)
{
    MessageBoxW(GetActiveWindow(), Wide(ErrorBoxText(E.what())).c_str(), Wide(Title).c_str(),
                MB_OK | MB_ICONSTOP);
}
