#include "vcl/Controls.h"

#include "vcl/Forms.h"
#include "vcl/qt/QtHandle.h"
#include "vcl/qt/QtPicture.h"
#include "vcl/qt/QtText.h"

#include <QAbstractItemView>
#include <QComboBox>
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

// Selection and copying stay possible; typing, cutting and pasting are refused.
QLineEdit *NewEdit(const TControlDescription &Row, QWidget *Parent)
{
    auto *Edit = new QLineEdit(ToQString(Row.Caption), Parent);
    Edit->setReadOnly(Row.ReadOnly);
    return Edit;
}

QComboBox *NewComboBox(const TControlDescription &Row, QWidget *Parent)
{
    auto *Combo = new QComboBox(Parent);
    Combo->setEditable(true);
    Combo->setInsertPolicy(QComboBox::NoInsert); // Enter never adds the typed text
    Combo->setCompleter(nullptr);                // typing does not complete to, or select, an item
    Combo->setMaxVisibleItems(Row.DropDownCount);
    for (std::string_view Item : Row.Items)
        Combo->addItem(ToQString(Item));
    Combo->setCurrentIndex(-1);
    Combo->setEditText(ToQString(Row.Caption));

    // The dropped list may be wider than the field, so that no item is cut short.
    QAbstractItemView *List = Combo->view();
    List->setTextElideMode(Qt::ElideNone);
    List->setMinimumWidth(List->sizeHintForColumn(0) +
                          List->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * List->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    return Combo;
}

QFrame *NewPanel(const TControlDescription &Row, QWidget *Parent)
{
    auto *Panel = new QFrame(Parent);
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
    : TControl(Owner, Description, HandleOf(NewComboBox(Description, Widget(Parent))))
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
    : TControl(Owner, Description,
               HandleOf(new QRadioButton(ToQString(Description.Caption), Widget(Parent))))
{
    static_cast<QRadioButton *>(Widget(Handle()))->setChecked(Description.Checked);
}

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
