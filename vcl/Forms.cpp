// The parts of forms and of the application object that every backend shares.
#include "vcl/Forms.h"

#include "vcl/TestSeam.h"

#include <algorithm>
#include <utility>

TApplication *Application = nullptr;

TForm::~TForm()
{
    DestroyComponents(); // the controls release their native windows before the form's goes
}

void TForm::Close()
{
    if (ShownModally()) {
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    if (Application->MainForm() == this)
        Application->Terminate();
}

void TForm::BuildControls()
{
    std::vector<std::pair<int, TControl *>> TabStops;
    for (const TControlDescription &Row : Description.Controls) {
        TControl *Control = BuildControl(Row);
        if (Row.TabOrder >= 0)
            TabStops.emplace_back(Row.TabOrder, Control);
    }
    std::ranges::sort(TabStops, {}, &std::pair<int, TControl *>::first);
    for (const auto &[Order, Control] : TabStops)
        TabChain.push_back(Control);
}

TControl *TForm::BuildControl(const TControlDescription &Row)
{
    TNativeWindow *Parent = Handle();
    if (!Row.Parent.empty()) {
        auto *ParentControl = dynamic_cast<TControl *>(FindComponent(Row.Parent));
        if (!ParentControl)
            throw Exception("The form has no parent control " + std::string(Row.Parent));
        Parent = ParentControl->Handle();
    }

    switch (Row.Kind) {
    case TControlKind::Button: {
        auto *Button = new TButton(this, Row, Parent);
        BindEvent(Button->OnClick, Row.OnClick);
        return Button;
    }
    case TControlKind::Edit:
        return new TEdit(this, Row, Parent);
    case TControlKind::ComboBox: {
        auto *Combo = new TComboBox(this, Row, Parent);
        BindEvent(Combo->OnChange, Row.OnChange);
        return Combo;
    }
    case TControlKind::RadioButton:
        return new TRadioButton(this, Row, Parent);
    case TControlKind::SpeedButton: {
        auto *Button = new TSpeedButton(this, Row, Parent);
        BindEvent(Button->OnClick, Row.OnClick);
        return Button;
    }
    case TControlKind::Panel:
        return new TPanel(this, Row, Parent);
    case TControlKind::Image:
        return new TImage(this, Row, Parent);
    case TControlKind::Label:
        return new TLabel(this, Row, Parent);
    }
    throw Exception("Unknown control kind for " + std::string(Row.Name));
}

void TForm::BindEvent(TNotifyEvent &Event, TFormHandler Method)
{
    if (Method)
        Event = [this, Method](TObject *Sender) { Method(*this, Sender); };
}

void TForm::DoCreate()
{
    if (Description.OnCreate)
        Application->Dispatch([this](TObject *Sender) { Description.OnCreate(*this, Sender); },
                              this);
}

TApplication::~TApplication()
{
    DestroyComponents(); // the forms go while the native toolkit still exists
    Application = nullptr;
}

void TApplication::Run()
{
    if (!MainFormRef)
        return;
    MainFormRef->Show();
    RunMessageLoop();
}

void TApplication::HandleException(std::exception_ptr Failure)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const EAbort &) {
    } catch (const std::exception &E) {
        ShowException(E);
    }
}

void TApplication::Dispatch(const TNotifyEvent &Event, TObject *Sender)
{
    if (!Event)
        return;
    try {
        RaiseFaultAt(TFaultPoint::DeliverEvent);
        Event(Sender);
    } catch (...) {
        HandleException(std::current_exception());
    }
}
