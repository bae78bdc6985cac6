#include "vcl/Forms.h"

#include "vcl/QtText.h"
#include "vcl/TestSeam.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <utility>

TApplication *Application = nullptr;

namespace {

// Where a face has no glyphs (the captions are Traditional Chinese), these stand in for it.
const QStringList FallbackFamilies{QStringLiteral("Noto Sans CJK TC"),
                                   QStringLiteral("Noto Sans Mono CJK TC")};

QFont FontOf(const TFontDescription &Description)
{
    QFont Font;
    Font.setFamilies(QStringList{ToQString(Description.Name)} + FallbackFamilies);
    Font.setPixelSize(Description.Height);
    return Font;
}

Qt::WindowFlags FlagsOf(TBorderStyle Style)
{
    const Qt::WindowFlags Common = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    switch (Style) {
    case TBorderStyle::Single:
        return Qt::Window | Common | Qt::WindowMinimizeButtonHint;
    case TBorderStyle::Dialog:
        return Qt::Dialog | Common;
    }
    return Qt::Window | Common;
}

// Failures that escape a native event handler end here rather than in the native toolkit,
// which cannot unwind through its own loop.
class GuardedApplication : public QApplication
{
  public:
    using QApplication::QApplication;

    bool notify(QObject *Receiver, QEvent *Event) override
    {
        try {
            return QApplication::notify(Receiver, Event);
        } catch (...) {
            Application->HandleException(std::current_exception());
            return true;
        }
    }
};

} // namespace

// The native window of a form: closing it is the form's Close.
class FormWindow : public QWidget
{
  public:
    FormWindow(TForm &Form, Qt::WindowFlags Flags) : QWidget(nullptr, Flags), Form(Form) {}

  protected:
    void closeEvent(QCloseEvent *Event) override
    {
        Event->accept();
        Form.Close();
    }

  private:
    TForm &Form;
};

TForm::TForm(TComponent *Owner, const TFormDescription &Description)
    : TComponent(Owner), Description(Description)
{
    RaiseFaultAt(TFaultPoint::CreateWindow);
    Window = std::make_unique<FormWindow>(*this, FlagsOf(Description.BorderStyle));
    Window->setWindowTitle(ToQString(Description.Caption));
    Window->setFixedSize(Description.ClientWidth, Description.ClientHeight);
    Window->setFont(FontOf(Description.Font));
    if (!Description.Icon.empty())
        Window->setWindowIcon(QIcon(":/" + ToQString(Description.Icon)));
    if (Description.Position == TPosition::Designed)
        Window->move(Description.Left, Description.Top);

    std::vector<std::pair<int, QWidget *>> TabStops;
    for (const TControlDescription &Row : Description.Controls) {
        TControl *Control = BuildControl(Row);
        if (Row.TabOrder >= 0)
            TabStops.emplace_back(Row.TabOrder, Control->Handle());
    }
    std::ranges::sort(TabStops, {}, &std::pair<int, QWidget *>::first);
    for (const auto &[Order, Widget] : TabStops)
        TabChain.push_back(Widget);
    for (std::size_t I = 1; I < TabChain.size(); ++I)
        QWidget::setTabOrder(TabChain[I - 1], TabChain[I]);
}

TForm::~TForm()
{
    DestroyComponents(); // the controls release their widgets before the window goes
}

TControl *TForm::BuildControl(const TControlDescription &Row)
{
    QWidget *Parent = Window.get();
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

QWidget *TForm::Handle() const
{
    return Window.get();
}

bool TForm::Visible() const
{
    return Window->isVisible();
}

void TForm::PlaceOnScreen()
{
    if (Description.Position != TPosition::ScreenCenter)
        return;
    const QScreen *Screen = Window->screen();
    const QRect Area = Screen->geometry();
    const QSize Outer = Window->frameGeometry().size();
    Window->move(Area.x() + (Area.width() - Outer.width()) / 2,
                 Area.y() + (Area.height() - Outer.height()) / 2);
}

void TForm::Show()
{
    PlaceOnScreen();
    Window->show();
    PlaceOnScreen(); // again, now that the native frame's size is known
    Window->activateWindow();
    if (!Window->focusWidget()) {
        // The first tab stop that can take the focus, as the tab order gives them.
        const auto First = std::ranges::find_if(TabChain, [](const QWidget *Control) {
            return Control->isEnabled() && Control->isVisibleTo(Control->window());
        });
        if (First != TabChain.end())
            (*First)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TForm::Close()
{
    if (ModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    Window->hide();
    if (Application->MainForm() == this)
        Application->Terminate();
}

void TForm::SetModalResult(int ModalResult)
{
    Result = ModalResult;
    if (ModalLoop && Result != mrNone)
        ModalLoop->quit();
}

int TForm::ShowModal()
{
    QWidget *Active = QApplication::activeWindow();
    QEventLoop Loop;
    Result = mrNone;
    ModalLoop = &Loop;
    Window->setWindowModality(Qt::ApplicationModal);

    // Runs however the modal display ends, a failure included, so that the box is hidden and
    // the window below it is usable again before the failure goes on.
    struct Restore
    {
        TForm &Form;
        QWidget *Active;
        ~Restore()
        {
            Form.ModalLoop = nullptr;
            Form.Window->hide();
            Form.Window->setWindowModality(Qt::NonModal);
            if (Active) {
                Active->activateWindow();
                Active->raise();
            }
        }
    } RestoreOnExit{*this, Active};

    Show();
    RaiseFaultAt(TFaultPoint::ShowModal);
    if (Result == mrNone)
        Loop.exec();
    return Result;
}

TApplication::TApplication(std::string ProgramName)
    : TComponent(nullptr), Name(std::move(ProgramName))
{
    Argv[0] = Name.data();
    Native = std::make_unique<GuardedApplication>(Argc, Argv);
    QApplication::setQuitOnLastWindowClosed(false); // only the main form's close ends the loop
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    Application = this;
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
    QApplication::exec();
}

void TApplication::Terminate()
{
    QApplication::quit();
}

void TApplication::ShowException(const std::exception &E)
{
    QMessageBox Box(QMessageBox::Critical, QString::fromStdString(Title),
                    QString::fromStdString(ErrorBoxText(E.what())), QMessageBox::Ok);
    Box.exec();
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
