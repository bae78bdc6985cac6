#include "vcl/Controls.h"

#include "vcl/Forms.h"
#include "vcl/qt/QtAccessible.h"
#include "vcl/qt/QtHandle.h"
#include "vcl/qt/QtPicture.h"
#include "vcl/qt/QtText.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

template <class TWidget> TWidget *Place(TWidget *Widget, const TControlDescription &Row)
{
    Widget->setObjectName(ToQString(Row.Name));
    Widget->setGeometry(Row.Left, Row.Top, Row.Width, Row.Height);
    Widget->setAccessibleName(ToQString(Row.AccessibleName));
    Widget->setAccessibleDescription(ToQString(Row.AccessibleDescription));
    if (Row.TabOrder < 0)
        Widget->setFocusPolicy(Qt::NoFocus);
    return Widget;
}

// A focused push button is pressed by Enter as well as by Space, whether or not it is a
// dialog's default button.
class PushButton : public QPushButton
{
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
            animateClick();
        else
            QPushButton::keyPressEvent(Event);
    }
};

// Of a group of radio buttons only the checked one is a tab stop: checking one makes it the
// group's. A click still focuses an unchecked one, and the arrow keys move within the group.
QRadioButton *NewRadioButton(const TControlDescription &Row, QWidget *Parent)
{
    auto *Radio = new QRadioButton(ToQString(Row.Caption), Parent);
    const auto FollowCheck = [Radio](bool Checked) {
        Radio->setFocusPolicy(Checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(Radio, &QRadioButton::toggled, Radio, FollowCheck);
    Radio->setChecked(Row.Checked);
    FollowCheck(Radio->isChecked());
    return Radio;
}

// Selection and copying stay possible; typing, cutting and pasting are refused.
QLineEdit *NewEdit(const TControlDescription &Row, QWidget *Parent)
{
    auto *Edit = new QLineEdit(ToQString(Row.Caption), Parent);
    Edit->setReadOnly(Row.ReadOnly);
    return Edit;
}

// The drop-down combo box of the system the forms were designed on. While its list is closed,
// editing the field leaves no item selected. While it is dropped, the keys other than the list's
// own edit the field, and the list selects the first item whose text begins with the field's
// text, compared without regard to case, or none when no item does or the field is empty.
// Dropping the list selects that item, and all of the field's text. Enter and leaving the field
// never select an item by its text.
class ComboBox : public QComboBox
{
  public:
    ComboBox(const TControlDescription &Row, QWidget *Parent) : QComboBox(Parent)
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text
        setCompleter(nullptr);                // typing does not complete the field's text
        // Leaving the field would select the item whose text it holds.
        QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        setMaxVisibleItems(Row.DropDownCount);
        for (std::string_view Item : Row.Items)
            addItem(ToQString(Item));
        setCurrentIndex(-1);
        setEditText(ToQString(Row.Caption));
        // The field and the list are read out under the box's own name, not as nameless parts.
        lineEdit()->setAccessibleName(ToQString(Row.AccessibleName));
        view()->setAccessibleName(ToQString(Row.AccessibleName));

        // The dropped list may be wider than the field, so that no item is cut short.
        QAbstractItemView *List = view();
        List->setTextElideMode(Qt::ElideNone);
        List->setMinimumWidth(List->sizeHintForColumn(0) +
                              List->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                              2 * List->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        List->installEventFilter(this);
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &Text) {
            Select(view()->isVisible() ? FirstBeginningWith(Text) : -1);
        });
    }

    void showPopup() override
    {
        Select(FirstBeginningWith(currentText()));
        QComboBox::showPopup();
        lineEdit()->selectAll();
    }

  protected:
    // The dropped list's focus does not keep the typing from the field.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const bool ForTheField =
            Event->type() == QEvent::InputMethod ||
            (Event->type() == QEvent::KeyPress && !IsListKey(*static_cast<QKeyEvent *>(Event)));
        if (Watched == view() && ForTheField)
            return QCoreApplication::sendEvent(lineEdit(), Event);
        return QComboBox::eventFilter(Watched, Event);
    }

  private:
    static bool IsListKey(const QKeyEvent &Key)
    {
        switch (Key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F4:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return Key.modifiers().testFlag(Qt::AltModifier);
        }
    }

    int FirstBeginningWith(const QString &Text) const
    {
        return Text.isEmpty() ? -1 : findText(Text, Qt::MatchStartsWith);
    }

    // Selects the item (none for -1), leaving the field's text and caret as they are.
    void Select(int Position)
    {
        if (Position != currentIndex()) {
            QLineEdit *Field = lineEdit();
            const QString Text = Field->text();
            const int Caret = Field->cursorPosition();
            setCurrentIndex(Position);
            Field->setText(Text);
            Field->setCursorPosition(Caret);
        }
        view()->setCurrentIndex(model()->index(Position, modelColumn(), rootModelIndex()));
    }
};

// Qt names an editable combo box on Linux by the text in its field, which here is a prompt and
// then the chosen place; this one is announced by its own name, with that text as its value.
class ComboBoxAccessible : public QAccessibleWidget
{
  public:
    explicit ComboBoxAccessible(ComboBox *Combo) : QAccessibleWidget(Combo, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return Combo()->currentText();
        return QAccessibleWidget::text(Kind);
    }

    // The list, then the field, as Qt's own combo box has them.
    int childCount() const override { return 2; }

    QAccessibleInterface *child(int Index) const override
    {
        if (Index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (Index == 1)
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        for (int Index = 0; Index < childCount(); ++Index)
            if (child(Index) == Child)
                return Index;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString &Action) override
    {
        if (Action == showMenuAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(Action);
    }

  private:
    ComboBox *Combo() const { return static_cast<ComboBox *>(widget()); }
};

// A panel groups the controls on it; as a plain frame it would be announced as a window.
class PanelFrame : public QFrame
{
    using QFrame::QFrame;
};

QFrame *NewPanel(const TControlDescription &Row, QWidget *Parent)
{
    auto *Panel = new PanelFrame(Parent);
    // A lowered outer and a raised inner bevel of one pixel each draw as one etched line.
    if (Row.BevelOuter == TBevelCut::Lowered && Row.BevelInner == TBevelCut::Raised)
        Panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    else if (Row.BevelOuter != TBevelCut::None)
        Panel->setFrameStyle(
            QFrame::Panel |
            (Row.BevelOuter == TBevelCut::Lowered ? QFrame::Sunken : QFrame::Raised));
    Panel->setLineWidth(1);
    return Panel;
}

// The picture is drawn at its own size from the top-left corner, never stretched. Loaded as a
// pixmap, it is cached once under its resource name, where each new QIcon would add its own
// cache entries.
QLabel *NewImage(const TControlDescription &Row, QWidget *Parent)
{
    auto *Image = new QLabel(Parent);
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image->setPixmap(Picture(Row.Caption, 32));
    return Image;
}

// A label is as wide as its text and keeps its row's height, its text centred in it: the
// fallback font's line is taller than the row, but its glyphs fit it, clear of what lies below.
QLabel *NewLabel(const TControlDescription &Row, QWidget *Parent)
{
    auto *Label = new QLabel(ToQString(Row.Caption), Parent);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return Label;
}

} // namespace

QAccessibleInterface *ControlAccessible(const QString &, QObject *Object)
{
    if (auto *Combo = dynamic_cast<ComboBox *>(Object))
        return new ComboBoxAccessible(Combo);
    if (auto *Frame = dynamic_cast<PanelFrame *>(Object))
        return new QAccessibleWidget(Frame, QAccessible::Grouping);
    return nullptr;
}

TControl::TControl(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Window)
    : TComponent(Owner), Window(HandleOf(Place(Widget(Window), Description)))
{
    SetName(Description.Name);
}

TControl::~TControl()
{
    delete Widget(Window);
}

bool TControl::Enabled() const
{
    return Widget(Window)->isEnabled();
}

void TControl::SetEnabled(bool Enabled)
{
    Widget(Window)->setEnabled(Enabled);
}

TButton::TButton(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description,
               HandleOf(new PushButton(ToQString(Description.Caption), Widget(Parent))))
{
    auto *Button = static_cast<QPushButton *>(Widget(Handle()));
    Button->setAutoDefault(false);
    QObject::connect(Button, &QPushButton::clicked, Button,
                     [this] { Application->Dispatch(OnClick, this); });
}

TEdit::TEdit(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewEdit(Description, Widget(Parent))))
{}

std::string TEdit::Text() const
{
    return static_cast<QLineEdit *>(Widget(Handle()))->text().toStdString();
}

void TEdit::SetText(const std::string &Text)
{
    auto *Edit = static_cast<QLineEdit *>(Widget(Handle()));
    const QString NewText = QString::fromStdString(Text);
    if (Edit->text() != NewText) // leaves the caret and selection of an unchanged text alone
        Edit->setText(NewText);
}

TComboBox::TComboBox(TComponent *Owner, const TControlDescription &Description,
                     TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(new ComboBox(Description, Widget(Parent))))
{
    auto *Combo = static_cast<QComboBox *>(Widget(Handle()));
    const auto Changed = [this] { Application->Dispatch(OnChange, this); };
    QObject::connect(Combo, &QComboBox::activated, Combo, Changed);
    QObject::connect(Combo->lineEdit(), &QLineEdit::textEdited, Combo, Changed);
}

int TComboBox::ItemIndex() const
{
    return static_cast<QComboBox *>(Widget(Handle()))->currentIndex();
}

TRadioButton::TRadioButton(TComponent *Owner, const TControlDescription &Description,
                           TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewRadioButton(Description, Widget(Parent))))
{}

bool TRadioButton::Checked() const
{
    return static_cast<QRadioButton *>(Widget(Handle()))->isChecked();
}

TSpeedButton::TSpeedButton(TComponent *Owner, const TControlDescription &Description,
                           TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(new QToolButton(Widget(Parent))))
{
    auto *Button = static_cast<QToolButton *>(Widget(Handle()));
    Button->setText(ToQString(Description.Caption));
    Button->setAutoRaise(true); // flat until the pointer is over it
    Button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(Button, &QToolButton::clicked, Button,
                     [this] { Application->Dispatch(OnClick, this); });
}

TPanel::TPanel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewPanel(Description, Widget(Parent))))
{}

TImage::TImage(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewImage(Description, Widget(Parent))))
{}

TLabel::TLabel(TComponent *Owner, const TControlDescription &Description, TNativeWindow *Parent)
    : TControl(Owner, Description, HandleOf(NewLabel(Description, Widget(Parent))))
{
    QWidget *Label = Widget(Handle());
    Label->resize(Label->sizeHint().width(), Description.Height);
}
