#pragma once

#include "vcl/Classes.h"
#include "vcl/FormDescription.h"

#include <string>

// The native window behind a control or a form. The layer's users never look inside it; each
// backend names what it really is (vcl/qt/QtHandle.h, vcl/win32/Win32Handle.h).
struct TNativeWindow;

// A control of a form, built from its row of the form description. It owns its native window.
class TControl : public TComponent
{
  public:
    TControl(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Window);
    ~TControl() override;

    bool Enabled() const;
    void SetEnabled(bool Enabled);

    // The native window, for the layer itself and for tests that drive it.
    TNativeWindow *Handle() const { return Window; }

  private:
    TNativeWindow *const Window;
};

class TButton : public TControl
{
  public:
    TButton(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
    TNotifyEvent OnClick;
};

class TEdit : public TControl
{
  public:
    TEdit(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
    std::string Text() const;
    void SetText(const std::string &Text);
};

class TComboBox : public TControl
{
  public:
    TComboBox(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
    // The selected item's position in the list, -1 when none is selected.
    int ItemIndex() const;
    // Raised when the user chooses an item or edits the field, never by the program.
    TNotifyEvent OnChange;
};

class TRadioButton : public TControl
{
  public:
    TRadioButton(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
    bool Checked() const;
};

class TSpeedButton : public TControl
{
  public:
    TSpeedButton(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
    TNotifyEvent OnClick;
};

class TPanel : public TControl
{
  public:
    TPanel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
};

class TImage : public TControl
{
  public:
    TImage(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
};

class TLabel : public TControl
{
  public:
    TLabel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent);
};
