// On an X display with a window manager that frames windows after they are shown: what the
// offscreen platform cannot show.
#include "MainWindowFixture.h"
#include "vcl/qt/QtHandle.h"

#include "Unit2/Unit2.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

template <class TReply> using Reply = std::unique_ptr<TReply, decltype(&std::free)>;

xcb_connection_t *Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char *Name)
{
    const Reply<xcb_intern_atom_reply_t> Interned(
        xcb_intern_atom_reply(Connection(),
                              xcb_intern_atom(Connection(), 0, std::strlen(Name), Name), nullptr),
        &std::free);
    return Interned ? Interned->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window's property of 32-bit values (atoms, windows, states), as the window manager reads it.
std::vector<std::uint32_t> Property(const QWidget *Window, const char *Name)
{
    const Reply<xcb_get_property_reply_t> Read(
        xcb_get_property_reply(Connection(),
                               xcb_get_property(Connection(), 0, Window->winId(), Atom(Name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
                               nullptr),
        &std::free);
    if (!Read || Read->format != 32)
        return {};
    const auto *Values = static_cast<const std::uint32_t *>(xcb_get_property_value(Read.get()));
    return {Values, Values + xcb_get_property_value_length(Read.get()) / 4};
}

// The state the window manager gives a window it manages.
constexpr std::uint32_t NormalState = 1;
constexpr std::uint32_t IconicState = 3;

std::uint32_t WmState(const QWidget *Window)
{
    const std::vector<std::uint32_t> State = Property(Window, "WM_STATE");
    return State.empty() ? 0 : State.front();
}

// Runs Inspect while the About box that a click on About opened is shown, then lets the click
// return; Inspect closes the box.
void WhileAboutIsShown(const std::function<void(QWidget &Box)> &Inspect)
{
    bool Inspected = false;
    QTimer::singleShot(0, [&] {
        QWidget *Box = Widget(AboutBox->Handle());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Box));
        ASSERT_TRUE(QTest::qWaitFor([Box] { return WmState(Box) == NormalState; }))
            << "never managed";
        Inspect(*Box);
        Inspected = true;
    });
    QTest::mouseClick(Widget(Form1->SpeedButton1->Handle()), Qt::LeftButton);
    EXPECT_TRUE(Inspected);
}

} // namespace

using Desktop = MainWindow;

TEST_F(Desktop, EveryAboutBoxIsCentredByItsFrameTheFirstIncluded)
{
    const QRect Screen = Widget(Form1->Handle())->screen()->geometry();
    for (int Round = 0; Round < 3; ++Round) {
        WhileAboutIsShown([&](QWidget &Box) {
            ASSERT_TRUE(QTest::qWaitFor([&Box] { return Box.frameGeometry() != Box.geometry(); }))
                << "never framed";
            QTest::qWait(200); // time for a late frame's second placement
            const QPoint Centre = Box.frameGeometry().center();
            EXPECT_NEAR(Centre.x(), Screen.center().x(), 1) << "box " << Round;
            EXPECT_NEAR(Centre.y(), Screen.center().y(), 1) << "box " << Round;
            Box.move(10, 10); // moved away before it closes: the next is centred anew
            QTest::qWait(100);
            QTest::mouseClick(Widget(AboutBox->SpeedButton2->Handle()), Qt::LeftButton);
        });
    }
}

// The box belongs to the main window, which it keeps disabled while it is shown: the window
// manager must never let it be minimised on its own.
TEST_F(Desktop, TheAboutBoxIsADialogOfTheMainWindowAndNeverMinimisedAlone)
{
    QWidget *Main = Widget(Form1->Handle());
    WhileAboutIsShown([Main](QWidget &Box) {
        const std::vector<std::uint32_t> Types = Property(&Box, "_NET_WM_WINDOW_TYPE");
        ASSERT_FALSE(Types.empty());
        EXPECT_EQ(Types.front(), Atom("_NET_WM_WINDOW_TYPE_DIALOG"));
        EXPECT_EQ(Property(&Box, "WM_TRANSIENT_FOR"),
                  std::vector<std::uint32_t>{static_cast<std::uint32_t>(Main->winId())});

        Box.showMinimized(); // asks the window manager to iconify it
        // A window manager that refuses keeps the box as it is: one of the two right answers.
        static_cast<void>(QTest::qWaitFor([&Box] { return WmState(&Box) != NormalState; }, 1000));
        const bool BoxStillMapped = WmState(&Box) == NormalState;
        const bool MainWentWithIt = WmState(Main) == IconicState;
        EXPECT_TRUE(BoxStillMapped || MainWentWithIt)
            << "box state " << WmState(&Box) << ", main window state " << WmState(Main);

        Main->showNormal();
        Box.showNormal();
        Box.close();
    });
    EXPECT_FALSE(AboutBox->Visible());
}
