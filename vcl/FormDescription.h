#pragma once

#include <span>
#include <string_view>

class TObject;
class TForm;

// A form's event handler as the form description binds it: Handler<&TDerived::Method> calls that
// member of the form the description was built into.
using TFormHandler = void (*)(TForm &Form, TObject *Sender);

template <class TMethod> struct TMethodClass;
template <class TClass> struct TMethodClass<void (TClass::*)(TObject *)>
{
    using Type = TClass;
};

template <auto Method> void InvokeHandler(TForm &Form, TObject *Sender)
{
    using TDerivedForm = typename TMethodClass<decltype(Method)>::Type;
    (static_cast<TDerivedForm &>(Form).*Method)(Sender);
}

template <auto Method> inline constexpr TFormHandler Handler = &InvokeHandler<Method>;

enum class TControlKind
{
    Button,      // push button
    Edit,        // single-line edit
    ComboBox,    // drop-down combo box: an editable field with a list below it
    RadioButton, // grouped with the radio buttons of the same parent
    SpeedButton, // flat button that never takes the focus
    Panel,
    Image,
    Label,
};

enum class TBevelCut
{
    None,
    Lowered,
    Raised,
};

// One control of a form: its kind, place and settings. Fields that a kind has no use for keep
// their defaults.
struct TControlDescription
{
    TControlKind Kind;
    std::string_view Name;
    std::string_view Parent = {}; // empty: the form itself
    int Left, Top, Width, Height;
    std::string_view Caption = {}; // caption, text, or the resource name of an image's picture
    // What a screen reader announces the control as, where its caption does not say it (a box
    // with no caption, a picture); and what it belongs to (the question a radio button answers).
    std::string_view AccessibleName = {};
    std::string_view AccessibleDescription = {};
    int TabOrder = -1;                            // -1: no tab stop
    bool Checked = false;                         // radio button
    bool ReadOnly = false;                        // edit
    std::span<const std::string_view> Items = {}; // combo box, in list order, unsorted
    int DropDownCount = 8;                        // combo box: items shown at a time
    TBevelCut BevelOuter = TBevelCut::None;       // panel
    TBevelCut BevelInner = TBevelCut::None;       // panel
    TFormHandler OnClick = nullptr;
    TFormHandler OnChange = nullptr;
};

enum class TBorderStyle
{
    Single, // fixed size, with the minimise box
    Dialog, // fixed size, close box only, no icon in the caption
};

enum class TPosition
{
    Designed,     // outer top-left corner at Left, Top
    ScreenCenter, // centred on the screen by the outer size, each time the form is shown
};

struct TFontDescription
{
    std::string_view Name;
    int Height; // character height in pixels
};

struct TFormDescription
{
    std::string_view Caption;
    int Left, Top;
    int ClientWidth, ClientHeight;
    TPosition Position;
    TBorderStyle BorderStyle;
    std::string_view Icon = {}; // resource name; empty for none
    TFontDescription Font;
    std::span<const TControlDescription> Controls; // parents before their children
    TFormHandler OnCreate = nullptr;
};
