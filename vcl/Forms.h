#pragma once

#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/FormDescription.h"
#include "vcl/SysUtils.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What each backend keeps of a form's native window and of the native application, and how it
// releases them.
class TFormWindow;
class TNativeApplication;
struct TNativeRelease
{
    void operator()(TFormWindow *Window) const;
    void operator()(TNativeApplication *Native) const;
};

inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

// A window built from its form description: its controls are created, placed and bound to the
// form's handlers at construction. The create event runs once construction is complete, when the
// code that created the form calls DoCreate (NewForm and CreateForm do).
class TForm : public TComponent
{
  public:
    TForm(TComponent *Owner, const TFormDescription &Description);
    ~TForm() override;

    void Show();
    // Hides the form; a modal form gets the cancel result, and the main form ends the program.
    void Close();
    // Shows the form with every other window blocked, until its modal result is set.
    int ShowModal();
    int ModalResult() const { return Result; }
    void SetModalResult(int ModalResult);
    bool Visible() const;

    void DoCreate();

    TNativeWindow *Handle() const;
    // The form description it was built from.
    const TFormDescription &Layout() const { return Description; }

  protected:
    // The control of that name, for a derived form's members.
    template <class TKind> TKind *Control(std::string_view Name) const
    {
        if (auto *Found = dynamic_cast<TKind *>(FindComponent(Name)))
            return Found;
        throw Exception("The form has no control " + std::string(Name) + " of that kind");
    }

  private:
    friend class TFormWindow;
    // The backend's part of Close.
    bool ShownModally() const;
    void Hide();
    // Builds the description's controls on the native window, and the tab chain from them.
    void BuildControls();
    TControl *BuildControl(const TControlDescription &Row);
    void BindEvent(TNotifyEvent &Event, TFormHandler Method);

    const TFormDescription &Description;
    std::unique_ptr<TFormWindow, TNativeRelease> Native;
    std::vector<TControl *> TabChain; // the tab stops, in tab order
    int Result = mrNone;
};

// Constructs a form owned by Owner and runs its create event.
template <class TFormClass> TFormClass *NewForm(TComponent *Owner)
{
    auto *Form = new TFormClass(Owner);
    Form->DoCreate();
    return Form;
}

// The one application object: the message loop, the main form and the error box.
class TApplication : public TComponent
{
  public:
    // The native toolkit is given the program's name only: no option reaches it.
    explicit TApplication(std::string ProgramName);
    ~TApplication() override;

    void Initialize() {}

    // The caption of the taskbar button's group and of every error box.
    std::string Title;

    // Constructs the form into Reference, owned by the application; the first one becomes the
    // main form. Reference is set before the create event runs, and null when construction fails.
    template <class TFormClass> void CreateForm(TFormClass *&Reference)
    {
        Reference = nullptr;
        Reference = new TFormClass(this);
        if (!MainFormRef)
            MainFormRef = Reference;
        Reference->DoCreate();
    }

    TForm *MainForm() const { return MainFormRef; }

    // Shows the main form and runs the message loop until the application terminates.
    void Run();
    void Terminate();

    // The error box: message, title as caption, one OK button, the stop icon.
    void ShowException(const std::exception &E);
    // The default handling of a failure inside the loop: the error box, except for EAbort.
    void HandleException(std::exception_ptr Failure);
    // Runs an event's handler, if any, under the default handling.
    void Dispatch(const TNotifyEvent &Event, TObject *Sender);

  private:
    // The backend's part of Run: the loop itself.
    void RunMessageLoop();

    std::unique_ptr<TNativeApplication, TNativeRelease> Native;
    TForm *MainFormRef = nullptr;
};

extern TApplication *Application;
