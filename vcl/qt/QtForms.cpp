#include "vcl/Forms.h"

#include "vcl/TestSeam.h"
#include "vcl/qt/QtAccessible.h"
#include "vcl/qt/QtHandle.h"
#include "vcl/qt/QtPicture.h"
#include "vcl/qt/QtText.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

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

// The native toolkit is given the program's name only: no option reaches it.
class TNativeApplication
{
  public:
    explicit TNativeApplication(std::string ProgramName) : Name(std::move(ProgramName))
    {
        Argv[0] = Name.data();
        Native = std::make_unique<GuardedApplication>(Argc, Argv);
    }

  private:
    std::string Name;
    int Argc = 1;
    char *Argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> Native;
};

// The native window of a form: closing it is the form's Close.
class TFormWindow : public QWidget
{
  public:
    TFormWindow(TForm &Form, QWidget *Owner, Qt::WindowFlags Flags)
        : QWidget(nullptr, Flags), Form(Form), Owner(Owner)
    {}

    // A form owned by another is a window of that form's, as an owned window is on Windows:
    // the window manager keeps it above its owner and never minimises it alone. It stays out
    // of the owner's widgets, whose focus it would take.
    void BelongToOwner()
    {
        if (Owner)
            windowHandle()->setTransientParent(Owner->windowHandle());
    }

    void PlaceOnScreen();

    QEventLoop *ModalLoop = nullptr; // while the form is shown modally

  protected:
    void closeEvent(QCloseEvent *Event) override
    {
        Event->accept();
        Form.Close();
    }

    // A window manager may frame the window only after it is shown: once the frame's size is
    // known, the form is centred again for it.
    void moveEvent(QMoveEvent *Event) override
    {
        QWidget::moveEvent(Event);
        if (isVisible() && frameGeometry().size() != CentredFor)
            PlaceOnScreen();
    }

  private:
    TForm &Form;
    QWidget *const Owner; // the owner form's window, which outlives this one
    QSize CentredFor;     // the outer size the form was last centred for
};

// A form is announced as a window, or as a dialog box, by its caption: Qt takes a plain
// top-level widget for a nameless part of some other window.
QAccessibleInterface *FormAccessible(const QString &, QObject *Object)
{
    auto *Window = dynamic_cast<TFormWindow *>(Object);
    if (!Window)
        return nullptr;
    return new QAccessibleWidget(Window, Window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
}

void TNativeRelease::operator()(TFormWindow *Window) const
{
    delete Window;
}

void TNativeRelease::operator()(TNativeApplication *Native) const
{
    delete Native;
}

TForm::TForm(TComponent *Owner, const TFormDescription &Description)
    : TComponent(Owner), Description(Description)
{
    RaiseFaultAt(TFaultPoint::NewWindow);
    const auto *OwnerForm = dynamic_cast<const TForm *>(Owner);
    Native.reset(new TFormWindow(*this, OwnerForm ? OwnerForm->Native.get() : nullptr,
                                 FlagsOf(Description.BorderStyle)));
    Native->setWindowTitle(ToQString(Description.Caption));
    Native->setFixedSize(Description.ClientWidth, Description.ClientHeight);
    Native->setFont(FontOf(Description.Font));
    if (!Description.Icon.empty())
        Native->setWindowIcon(PictureIcon(Description.Icon));
    if (Description.Position == TPosition::Designed)
        Native->move(Description.Left, Description.Top);

    BuildControls();
    for (std::size_t I = 1; I < TabChain.size(); ++I)
        QWidget::setTabOrder(Widget(TabChain[I - 1]->Handle()), Widget(TabChain[I]->Handle()));
}

TNativeWindow *TForm::Handle() const
{
    return HandleOf(Native.get());
}

bool TForm::Visible() const
{
    return Native->isVisible();
}

void TFormWindow::PlaceOnScreen()
{
    if (Form.Description.Position != TPosition::ScreenCenter)
        return;
    const QRect Area = screen()->geometry();
    CentredFor = frameGeometry().size();
    move(Area.x() + (Area.width() - CentredFor.width()) / 2,
         Area.y() + (Area.height() - CentredFor.height()) / 2);
}

void TForm::Show()
{
    Native->PlaceOnScreen();
    Native->winId(); // the native window, made now, for its owner to be set before it shows
    Native->BelongToOwner();
    Native->show();
    Native->PlaceOnScreen(); // again, now that the native frame's size is known
    Native->activateWindow();
    if (!Native->focusWidget()) {
        // The first tab stop that can take the focus, as the tab order gives them.
        const auto First = std::ranges::find_if(TabChain, [](const TControl *Control) {
            const QWidget *Window = Widget(Control->Handle());
            return Window->isEnabled() && Window->isVisibleTo(Window->window());
        });
        if (First != TabChain.end())
            Widget((*First)->Handle())->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool TForm::ShownModally() const
{
    return Native->ModalLoop != nullptr;
}

void TForm::Hide()
{
    Native->hide();
}

void TForm::SetModalResult(int ModalResult)
{
    Result = ModalResult;
    if (Native->ModalLoop && Result != mrNone)
        Native->ModalLoop->quit();
}

int TForm::ShowModal()
{
    QWidget *Active = QApplication::activeWindow();
    QEventLoop Loop;
    Result = mrNone;
    Native->ModalLoop = &Loop;
    Native->setWindowModality(Qt::ApplicationModal);

    // Runs however the modal display ends, a failure included, so that the box is hidden and
    // the window below it is usable again before the failure goes on.
    struct Restore
    {
        TForm &Form;
        QWidget *Active;
        ~Restore()
        {
            Form.Native->ModalLoop = nullptr;
            Form.Native->hide();
            Form.Native->setWindowModality(Qt::NonModal);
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
    : TComponent(nullptr), Native(new TNativeApplication(std::move(ProgramName)))
{
    QApplication::setQuitOnLastWindowClosed(false); // only the main form's close ends the loop
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setWindowIcon(PictureIcon("MAINICON"));
    QAccessible::installFactory(&FormAccessible);
    QAccessible::installFactory(&ControlAccessible);
    Application = this;
}

void TApplication::RunMessageLoop()
{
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
