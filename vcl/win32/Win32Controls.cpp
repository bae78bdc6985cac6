#include "vcl/Controls.h"

#include "vcl/Forms.h"
#include "vcl/win32/Win32Accessible.h"
#include "vcl/win32/Win32Backend.h"
#include "vcl/win32/Win32Dpi.h"
#include "vcl/win32/Win32Gdi.h"
#include "vcl/win32/Win32Handle.h"
#include "vcl/win32/Win32Text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t SpeedButtonClass[] = L"NadrevoSpeedButton";
constexpr wchar_t PanelClass[] = L"NadrevoPanel";
constexpr wchar_t ImageClass[] = L"NadrevoImage";

// The window extra bytes of the backend's own classes: the font set with WM_SETFONT, or the
// size the image draws its picture at; and the speed button's state, the panel's edge or the
// image's picture.
constexpr int FontSlot = 0;
constexpr int PictureSizeSlot = 0;
constexpr int DataSlot = sizeof(LONG_PTR);
constexpr int ExtraBytes = 2 * sizeof(LONG_PTR);

constexpr LONG_PTR Hot = 1;     // the pointer is over the button
constexpr LONG_PTR Pressed = 2; // the left button went down on it and is held

TControl *ControlOf(HWND Window)
{
    return reinterpret_cast<TControl *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

HFONT FontOf(HWND Window)
{
    return reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0));
}

SIZE TextExtent(HWND Window, std::wstring_view Text)
{
    const TWindowDC DC(Window);
    const TSelection Font(DC.Get(), FontOf(Window));
    SIZE Extent{};
    GetTextExtentPoint32W(DC.Get(), Text.data(), static_cast<int>(Text.size()), &Extent);
    return Extent;
}

void FitToRow(HWND Window, const TControlDescription &Row, UINT Dpi);

// A child window at the row's place at its parent's pixel density, with that text, in its
// parent's font.
HWND NewWindow(const wchar_t *Class, DWORD Style, DWORD ExStyle, const TControlDescription &Row,
               std::string_view Text, TNativeWindow *Parent)
{
    const HWND ParentWindow = Hwnd(Parent);
    const UINT Dpi = DpiOf(ParentWindow);
    const HWND Window =
        CreateWindowExW(ExStyle, Class, Wide(Text).c_str(), WS_CHILD | WS_VISIBLE | Style,
                        Scaled(Row.Left, Dpi), Scaled(Row.Top, Dpi), Scaled(Row.Width, Dpi),
                        Scaled(Row.Height, Dpi), ParentWindow, nullptr, Instance(), nullptr);
    if (!Window)
        throw Exception("Cannot create window");
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(ParentWindow)), FALSE);
    FitToRow(Window, Row, Dpi);
    return Window;
}

DWORD TabStop(const TControlDescription &Row)
{
    return Row.TabOrder >= 0 ? WS_TABSTOP : 0;
}

HWND NewComboBox(const TControlDescription &Row, TNativeWindow *Parent)
{
    const HWND Combo =
        NewWindow(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | TabStop(Row), 0, Row,
                  {}, Parent);
    for (std::string_view Item : Row.Items)
        SendMessageW(Combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(Item).c_str()));
    SetWindowTextW(Combo, Wide(Row.Caption).c_str());
    SendMessageW(Combo, CB_SETMINVISIBLE, Row.DropDownCount, 0);
    return Combo;
}

// The combo box's field, the edit inside it.
HWND FieldOf(HWND Combo)
{
    COMBOBOXINFO Info{};
    Info.cbSize = sizeof Info;
    return GetComboBoxInfo(Combo, &Info) ? Info.hwndItem : nullptr;
}

// The selection field takes the row's height. How it follows its item height differs from
// system to system, so the item height is corrected until it does. The window's height beyond
// the field is the dropped list's, which holds DropDownCount items.
void FitComboBox(HWND Combo, const TControlDescription &Row, UINT Dpi)
{
    const int Width = Scaled(Row.Width, Dpi), Height = Scaled(Row.Height, Dpi);
    RECT Field{};
    GetWindowRect(Combo, &Field);
    const int ItemHeight = static_cast<int>(SendMessageW(Combo, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(Combo, nullptr, 0, 0, Width,
                 (Field.bottom - Field.top) + Row.DropDownCount * ItemHeight + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto FieldItemHeight = SendMessageW(Combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int Pass = 0; Pass < 3; ++Pass) {
        GetWindowRect(Combo, &Field);
        const LONG Excess = (Field.bottom - Field.top) - Height;
        if (Excess == 0)
            break;
        FieldItemHeight -= Excess;
        SendMessageW(Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), FieldItemHeight);
    }
    // The field is narrow for a region's name: without margins most names fit it whole.
    SendMessageW(FieldOf(Combo), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

// The dropped list is wide enough for every item. Measured as it drops, since measuring the
// Chinese texts at start-up would read much of the font for nothing.
void FitDroppedWidth(HWND Combo)
{
    int Widest = 0;
    const auto Count = static_cast<int>(SendMessageW(Combo, CB_GETCOUNT, 0, 0));
    for (int I = 0; I < Count; ++I)
        Widest = std::max<int>(Widest, TextExtent(Combo, ItemText(Combo, I)).cx);
    const UINT Dpi = DpiOf(Combo);
    SendMessageW(Combo, CB_SETDROPPEDWIDTH,
                 Widest + MetricFor(SM_CXVSCROLL, Dpi) + 4 * MetricFor(SM_CXBORDER, Dpi), 0);
}

// A chosen item's text is shown from its start, also where it is wider than the field, which
// the combo box leaves scrolled to the text's end: the whole text stays selected, the caret
// goes to its start.
void ShowFieldStart(HWND Combo)
{
    const HWND Field = FieldOf(Combo);
    SendMessageW(Field, EM_SETSEL, GetWindowTextLengthW(Field), 0);
    SendMessageW(Field, EM_SCROLLCARET, 0, 0);
}

// A label sizes itself to its text.
void FitLabel(HWND Label)
{
    const SIZE Extent = TextExtent(Label, WideWindowText(Label));
    SetWindowPos(Label, nullptr, 0, 0, Extent.cx, Extent.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The standard icon's size, at the window's density.
constexpr int IconSize = 32;

// A picture drawn at Size. Up to the standard size it is the resource's own, loaded at the
// system's icon size, the one a shared icon may have; larger, it is the same picture drawn for
// every size (the resource NAME_SIZES), where the program has one, rather than the small one
// stretched.
HICON PictureIcon(std::string_view Name, int Size)
{
    if (Size > IconSize) {
        const std::wstring Sizes = Wide(Name) + L"_SIZES";
        if (FindResourceW(Instance(), Sizes.c_str(), RT_GROUP_ICON))
            return static_cast<HICON>(
                LoadImageW(Instance(), Sizes.c_str(), IMAGE_ICON, Size, Size, LR_SHARED));
    }
    return ResourceIcon(Name, GetSystemMetrics(SM_CXICON));
}

HWND NewImage(const TControlDescription &Row, TNativeWindow *Parent)
{
    return NewWindow(ImageClass, 0, 0, Row, {}, Parent);
}

// What a control of the row's kind does beyond taking its place, at creation and when the
// density changes.
void FitToRow(HWND Window, const TControlDescription &Row, UINT Dpi)
{
    switch (Row.Kind) {
    case TControlKind::ComboBox:
        FitComboBox(Window, Row, Dpi);
        break;
    case TControlKind::Label:
        FitLabel(Window);
        break;
    case TControlKind::Image: {
        const int Size = Scaled(IconSize, Dpi);
        SetWindowLongPtrW(Window, PictureSizeSlot, Size);
        SetWindowLongPtrW(Window, DataSlot,
                          reinterpret_cast<LONG_PTR>(PictureIcon(Row.Caption, Size)));
        break;
    }
    default:
        break;
    }
}

UINT EdgeOf(TBevelCut Outer, TBevelCut Inner)
{
    UINT Edge = 0;
    if (Outer != TBevelCut::None)
        Edge |= Outer == TBevelCut::Lowered ? BDR_SUNKENOUTER : BDR_RAISEDOUTER;
    if (Inner != TBevelCut::None)
        Edge |= Inner == TBevelCut::Lowered ? BDR_SUNKENINNER : BDR_RAISEDINNER;
    return Edge;
}

HWND NewPanel(const TControlDescription &Row, TNativeWindow *Parent)
{
    const HWND Panel = NewWindow(PanelClass, WS_CLIPSIBLINGS, 0, Row, {}, Parent);
    SetWindowLongPtrW(Panel, DataSlot, EdgeOf(Row.BevelOuter, Row.BevelInner));
    return Panel;
}

// Answers WM_SETFONT and WM_GETFONT from the font slot; false for any other message.
bool HandleFontMessage(HWND Window, UINT Message, WPARAM WParam, LRESULT &Result)
{
    if (Message == WM_SETFONT) {
        SetWindowLongPtrW(Window, FontSlot, static_cast<LONG_PTR>(WParam));
        Result = 0;
        return true;
    }
    if (Message == WM_GETFONT) {
        Result = GetWindowLongPtrW(Window, FontSlot);
        return true;
    }
    return false;
}

LRESULT CALLBACK PanelProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    return Guarded([&]() -> LRESULT {
        LRESULT Result;
        if (HandleFontMessage(Window, Message, WParam, Result))
            return Result;
        if (Message == WM_COMMAND)
            return ForwardCommand(WParam, LParam);
        if (Message == WM_CTLCOLORSTATIC) {
            // A label draws its text straight onto the panel, so that a fallback font taller
            // than the label's row cannot wipe out the bevel below it.
            SetBkMode(reinterpret_cast<HDC>(WParam), TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        if (Message == WM_PAINT) {
            const TPaintDC DC(Window);
            RECT Area;
            GetClientRect(Window, &Area);
            DrawEdge(DC.Get(), &Area, static_cast<UINT>(GetWindowLongPtrW(Window, DataSlot)),
                     BF_RECT);
            return 0;
        }
        return DefWindowProcW(Window, Message, WParam, LParam);
    });
}

// The picture at the standard icon size of the window's density from the top-left corner,
// never stretched to the area.
LRESULT CALLBACK ImageProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    return Guarded([&]() -> LRESULT {
        if (Message == WM_PAINT) {
            const TPaintDC DC(Window);
            const auto Icon = reinterpret_cast<HICON>(GetWindowLongPtrW(Window, DataSlot));
            const auto Size = static_cast<int>(GetWindowLongPtrW(Window, PictureSizeSlot));
            if (Icon)
                DrawIconEx(DC.Get(), 0, 0, Icon, Size, Size, 0, nullptr, DI_NORMAL);
            return 0;
        }
        return DefWindowProcW(Window, Message, WParam, LParam);
    });
}

void SetSpeedButtonState(HWND Window, LONG_PTR State)
{
    if (GetWindowLongPtrW(Window, DataSlot) != State) {
        SetWindowLongPtrW(Window, DataSlot, State);
        InvalidateRect(Window, nullptr, TRUE);
    }
}

bool PointerInside(HWND Window, LPARAM LParam)
{
    RECT Area;
    GetClientRect(Window, &Area);
    const POINT Pointer{static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
    return PtInRect(&Area, Pointer);
}

void PaintSpeedButton(HWND Window)
{
    const TPaintDC DC(Window);
    RECT Area;
    GetClientRect(Window, &Area);
    const LONG_PTR State = GetWindowLongPtrW(Window, DataSlot);
    const bool Down = (State & Pressed) && (State & Hot);
    if (Down)
        DrawEdge(DC.Get(), &Area, BDR_SUNKENOUTER, BF_RECT);
    else if (State & Hot)
        DrawEdge(DC.Get(), &Area, BDR_RAISEDINNER, BF_RECT);

    const std::wstring Text = WideWindowText(Window);
    const TSelection Font(DC.Get(), FontOf(Window));
    SetBkMode(DC.Get(), TRANSPARENT);
    SetTextColor(DC.Get(), GetSysColor(IsWindowEnabled(Window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    if (Down)
        OffsetRect(&Area, 1, 1);
    DrawTextW(DC.Get(), Text.c_str(), static_cast<int>(Text.size()), &Area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Flat: no frame until the pointer is over it. It works by mouse alone and never takes the
// focus, so a click on it leaves the focus where it was.
LRESULT CALLBACK SpeedButtonProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    return Guarded([&]() -> LRESULT {
        LRESULT Result;
        if (HandleFontMessage(Window, Message, WParam, Result))
            return Result;
        const LONG_PTR State = GetWindowLongPtrW(Window, DataSlot);
        switch (Message) {
        case WM_MOUSEMOVE:
            if (!(State & Hot)) {
                TRACKMOUSEEVENT Leave{sizeof Leave, TME_LEAVE, Window, 0};
                TrackMouseEvent(&Leave);
            }
            SetSpeedButtonState(Window, PointerInside(Window, LParam) ? State | Hot : State & ~Hot);
            return 0;
        case WM_MOUSELEAVE:
            SetSpeedButtonState(Window, State & ~Hot);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetCapture(Window);
            SetSpeedButtonState(Window, State | Pressed | Hot);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == Window) {
                ReleaseCapture(); // clears Pressed
                if (PointerInside(Window, LParam)) {
                    auto *Button = static_cast<TSpeedButton *>(ControlOf(Window));
                    Application->Dispatch(Button->OnClick, Button);
                }
            }
            return 0;
        case WM_CAPTURECHANGED:
            SetSpeedButtonState(Window, State & ~Pressed);
            return 0;
        case WM_ENABLE:
            InvalidateRect(Window, nullptr, TRUE);
            return 0;
        case WM_PAINT:
            PaintSpeedButton(Window);
            return 0;
        case WM_OWNCOMMAND: // pressed by a screen reader
            if (HIWORD(WParam) == BN_CLICKED && IsWindowEnabled(Window)) {
                auto *Button = static_cast<TSpeedButton *>(ControlOf(Window));
                Application->Dispatch(Button->OnClick, Button);
            }
            return 0;
        }
        return DefWindowProcW(Window, Message, WParam, LParam);
    });
}

// Checking a radio button unchecks the others of its group.
void CheckInGroup(HWND Radio)
{
    for (HWND Member : RadioGroup(Radio))
        SendMessageW(Member, BM_SETCHECK, Member == Radio ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ButtonCommand(TButton &Button, WORD Code)
{
    if (Code == BN_CLICKED)
        Application->Dispatch(Button.OnClick, &Button);
}

// A code of the backend's own: the field shows its text's start, once the combo box has
// finished setting the text of a chosen item.
constexpr WORD CBN_SHOWSTART = 0x7F00;

void ComboBoxCommand(TComboBox &Combo, WORD Code)
{
    const HWND Window = Hwnd(Combo.Handle());
    if (Code == CBN_DROPDOWN)
        FitDroppedWidth(Window);
    if (Code == CBN_SELCHANGE || Code == CBN_CLOSEUP)
        PostMessageW(Window, WM_OWNCOMMAND, MAKEWPARAM(0, CBN_SHOWSTART), 0);
    if (Code == CBN_SHOWSTART)
        ShowFieldStart(Window);
    if (Code == CBN_SELCHANGE || Code == CBN_EDITCHANGE)
        Application->Dispatch(Combo.OnChange, &Combo);
}

void RadioButtonCommand(TRadioButton &Radio, WORD Code)
{
    if (Code == BN_CLICKED)
        CheckInGroup(Hwnd(Radio.Handle()));
}

// A control of a system class, subclassed to hear the notifications its parent sends on to it.
template <class TKind, void (*Command)(TKind &, WORD)>
LRESULT CALLBACK CommandSubclass(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam,
                                 UINT_PTR Id, DWORD_PTR Control)
{
    if (Message == WM_OWNCOMMAND)
        return Guarded([&] {
            Command(*reinterpret_cast<TKind *>(Control), HIWORD(WParam));
            return LRESULT{0};
        });
    if (Message == WM_NCDESTROY)
        RemoveWindowSubclass(Window, &CommandSubclass<TKind, Command>, Id);
    return DefSubclassProc(Window, Message, WParam, LParam);
}

template <class TKind, void (*Command)(TKind &, WORD)> void HearCommands(TKind &Control)
{
    SetWindowSubclass(Hwnd(Control.Handle()), &CommandSubclass<TKind, Command>, 0,
                      reinterpret_cast<DWORD_PTR>(&Control));
}

// What the system's description of a control leaves out: the row's own words, and what the
// backend's own classes are.
TAccessibleFacts AccessibleFactsOf(const TControlDescription &Row)
{
    TAccessibleFacts Facts{Wide(Row.AccessibleName), Wide(Row.AccessibleDescription)};
    switch (Row.Kind) {
    case TControlKind::SpeedButton:
        Facts.Name = Wide(Row.Caption);
        Facts.Role = ROLE_SYSTEM_PUSHBUTTON;
        Facts.Pressable = true;
        break;
    case TControlKind::Panel:
        Facts.Role = ROLE_SYSTEM_GROUPING;
        break;
    case TControlKind::Image:
        Facts.Role = ROLE_SYSTEM_GRAPHIC;
        break;
    default:
        break;
    }
    return Facts;
}

} // namespace

ATOM RegisterWindowClass(const wchar_t *Name, WNDPROC Procedure, UINT Style, int ExtraBytes)
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.style = Style;
    Class.lpfnWndProc = Procedure;
    Class.cbWndExtra = ExtraBytes;
    Class.hInstance = Instance();
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = Name;
    return RegisterClassExW(&Class);
}

// A parent's children run from the first created to the last.
std::vector<HWND> RadioGroup(HWND Radio)
{
    std::vector<HWND> Group;
    for (HWND Sibling = GetWindow(GetParent(Radio), GW_CHILD); Sibling;
         Sibling = GetWindow(Sibling, GW_HWNDNEXT))
        if (dynamic_cast<TRadioButton *>(ControlOf(Sibling)))
            Group.push_back(Sibling);
    return Group;
}

HICON ResourceIcon(std::string_view Name, int Size)
{
    return static_cast<HICON>(
        LoadImageW(Instance(), Wide(Name).c_str(), IMAGE_ICON, Size, Size, LR_SHARED));
}

void Rescale(HWND Control, const TControlDescription &Row, HFONT Font, UINT Dpi)
{
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    SetWindowPos(Control, nullptr, Scaled(Row.Left, Dpi), Scaled(Row.Top, Dpi),
                 Scaled(Row.Width, Dpi), Scaled(Row.Height, Dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    FitToRow(Control, Row, Dpi);
    InvalidateRect(Control, nullptr, TRUE);
}

void RegisterControlClasses()
{
    RegisterWindowClass(SpeedButtonClass, SpeedButtonProc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                        ExtraBytes);
    RegisterWindowClass(PanelClass, PanelProc, CS_HREDRAW | CS_VREDRAW, ExtraBytes);
    RegisterWindowClass(ImageClass, ImageProc, 0, ExtraBytes);
}

void UnregisterControlClasses()
{
    for (const wchar_t *Class : {SpeedButtonClass, PanelClass, ImageClass})
        UnregisterClassW(Class, Instance());
}

LRESULT ForwardCommand(WPARAM WParam, LPARAM LParam)
{
    if (LParam) // from a control; menus and accelerators send none
        SendMessageW(reinterpret_cast<HWND>(LParam), WM_OWNCOMMAND, WParam, LParam);
    return 0;
}

TControl::TControl(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Window)
    : TComponent(Owner), Window(Window)
{
    SetName(Description.Name);
    SetWindowLongPtrW(Hwnd(Window), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    TAccessibleFacts Facts = AccessibleFactsOf(Description);
    if (!Facts.Name.empty() || !Facts.Description.empty() || Facts.Role != 0)
        DescribeToScreenReaders(Hwnd(Window), std::move(Facts));
}

TControl::~TControl()
{
    DestroyWindow(Hwnd(Window));
}

bool TControl::Enabled() const
{
    return IsWindowEnabled(Hwnd(Window));
}

void TControl::SetEnabled(bool Enabled)
{
    EnableWindow(Hwnd(Window), Enabled);
}

TButton::TButton(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description,
               HandleOf(NewWindow(L"BUTTON", BS_PUSHBUTTON | TabStop(Description), 0, Description,
                                  Description.Caption, Parent)))
{
    HearCommands<TButton, ButtonCommand>(*this);
}

TEdit::TEdit(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description,
               HandleOf(NewWindow(L"EDIT",
                                  ES_AUTOHSCROLL | (Description.ReadOnly ? ES_READONLY : 0) |
                                      TabStop(Description),
                                  WS_EX_CLIENTEDGE, Description, Description.Caption, Parent)))
{}

std::string TEdit::Text() const
{
    return WindowText(Hwnd(Handle()));
}

void TEdit::SetText(const std::string &Text)
{
    if (this->Text() != Text) // leaves the caret and selection of an unchanged text alone
        SetWindowTextW(Hwnd(Handle()), Wide(Text).c_str());
}

TComboBox::TComboBox(TComponent *Owner, const TControlDescription &Description,
                     TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewComboBox(Description, Parent)))
{
    HearCommands<TComboBox, ComboBoxCommand>(*this);
}

int TComboBox::ItemIndex() const
{
    return static_cast<int>(SendMessageW(Hwnd(Handle()), CB_GETCURSEL, 0, 0));
}

TRadioButton::TRadioButton(TComponent *Owner, const TControlDescription &Description,
                           TNativeWindow *Parent)
    : TControl(Owner, Description,
               HandleOf(NewWindow(L"BUTTON", BS_RADIOBUTTON | TabStop(Description), 0, Description,
                                  Description.Caption, Parent)))
{
    SendMessageW(Hwnd(Handle()), BM_SETCHECK, Description.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
    HearCommands<TRadioButton, RadioButtonCommand>(*this);
}

bool TRadioButton::Checked() const
{
    return SendMessageW(Hwnd(Handle()), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

TSpeedButton::TSpeedButton(TComponent *Owner, const TControlDescription &Description,
                           TNativeWindow *Parent)
    : TControl(
          Owner, Description,
          HandleOf(NewWindow(SpeedButtonClass, 0, 0, Description, Description.Caption, Parent)))
{}

TPanel::TPanel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewPanel(Description, Parent)))
{}

TImage::TImage(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewImage(Description, Parent)))
{}

TLabel::TLabel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description,
               HandleOf(NewWindow(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Description,
                                  Description.Caption, Parent)))
{}
