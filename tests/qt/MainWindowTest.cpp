#include "MainWindowFixture.h"
#include "vcl/qt/QtHandle.h"

#include "Unit1/Form1Description.h"
#include "generation/IdNumber.h"
#include "generation/RegionCode.h"
#include "tests/RegionFieldTypingCases.h"
#include "tests/TabChainCases.h"

#include <nadrevo/generate.h>

#include <QClipboard>
#include <QProcess>

using namespace nadrevo::detail;

namespace {

// What a click shows, checked against the clock second around it; retried when a second
// boundary falls between the readings.
void ExpectClickShowsNumberOfTheSecond(int Position, bool Male)
{
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        const std::uint32_t Before = nadrevo::ClockSeed();
        QTest::mouseClick(Widget(Form1->Button1->Handle()), Qt::LeftButton);
        if (nadrevo::ClockSeed() == Before) {
            EXPECT_EQ(Form1->Edit1->Text(), nadrevo::ComposeIdNumber(Position, Male, Before));
            return;
        }
    }
    FAIL() << "the clock second never held still";
}

// Keys go where the keyboard sends them: to the focused widget, the dropped list when it is shown.
void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
}

void TypeText(std::string_view Text)
{
    for (const QChar Character :
         QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()))) {
        QWidget *Focus = QApplication::focusWidget();
        if (Character == u'\b')
            QTest::keyClick(Focus, Qt::Key_Backspace);
        else if (Character.unicode() < 128)
            QTest::keyClick(Focus, static_cast<char>(Character.unicode()));
        else // a character no key has alone, as an input method commits it
            QTest::sendKeyEvent(QTest::Click, Focus, Qt::Key_unknown, QString(Character),
                                Qt::NoModifier);
    }
}

class TabChain : public MainWindow, public testing::WithParamInterface<TabChainCase>
{};

class RegionFieldTyping : public MainWindow,
                          public testing::WithParamInterface<RegionFieldTypingCase>
{};

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, TabChain, TabChainCases, TabChainCaseName);
INSTANTIATE_TEST_SUITE_P(Cases, RegionFieldTyping, RegionFieldTypingCases,
                         RegionFieldTypingCaseName);

TEST_F(MainWindow, StartsWithGenerateDisabledAndTheFocusInTheResultBox)
{
    EXPECT_FALSE(Generate()->isEnabled());
    EXPECT_EQ(Cities()->currentText(), QString::fromUtf8("   戶籍地"));
    EXPECT_EQ(Form1->citySB->ItemIndex(), -1);
    EXPECT_TRUE(Form1->BoyB->Checked());
    EXPECT_FALSE(Form1->GirlB->Checked());
    EXPECT_TRUE(Result()->text().isEmpty());
    EXPECT_TRUE(Result()->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), Result());
    EXPECT_EQ(Widget(Form1->Handle())->windowTitle(), "Nadrevo 1.21");
}

TEST_F(MainWindow, ListsTheRegionsInTableOrder)
{
    ASSERT_EQ(Cities()->count(), static_cast<int>(RegionCodes.size()));
    for (const TRegionCode &Row : RegionCodes) {
        const QString Text = Cities()->itemText(Row.ListPosition);
        EXPECT_EQ(Text, QString::fromUtf8(
                            RegionListTexts[static_cast<std::size_t>(Row.ListPosition)].data()));
        EXPECT_TRUE(Text.endsWith(QString("(%1)").arg(QChar(Row.Letter)))) << Text.toStdString();
    }
    EXPECT_EQ(Cities()->maxVisibleItems(), 8);
}

TEST_F(MainWindow, ChoosingARegionEnablesGenerateButShowsNoNumber)
{
    ChooseCity(1);
    EXPECT_TRUE(Generate()->isEnabled());
    EXPECT_EQ(Form1->citySB->ItemIndex(), 1);
    EXPECT_EQ(Cities()->currentText(), QString::fromUtf8("台中市(B)"));
    EXPECT_TRUE(Result()->text().isEmpty());

    ExpectClickShowsNumberOfTheSecond(1, true);
    const std::string Shown = Form1->Edit1->Text();
    ASSERT_EQ(Shown.size(), 10u);
    EXPECT_EQ(Shown.substr(0, 2), "B1");

    ChooseCity(8); // a new region changes nothing until the next click
    EXPECT_EQ(Form1->Edit1->Text(), Shown);
}

TEST_F(MainWindow, TypingWithNoRegionChosenGeneratesForNoRegion)
{
    Cities()->lineEdit()->setFocus();
    QTest::keyClick(Cities()->lineEdit(), Qt::Key_X);
    EXPECT_TRUE(Generate()->isEnabled());
    EXPECT_TRUE(Result()->text().isEmpty());
    ASSERT_EQ(Form1->citySB->ItemIndex(), -1);

    ExpectClickShowsNumberOfTheSecond(-1, true);
    EXPECT_EQ(Form1->Edit1->Text().front(), NoRegionLetter);

    Cities()->lineEdit()->selectAll(); // clearing the field leaves Generate enabled
    QTest::keyClick(Cities()->lineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(Generate()->isEnabled());
}

TEST_F(MainWindow, EnterInTheFieldAddsNothingToTheList)
{
    Cities()->lineEdit()->setFocus();
    QTest::keyClicks(Cities()->lineEdit(), "abc");
    QTest::keyClick(Cities()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Cities()->count(), 22);
    EXPECT_EQ(Form1->citySB->ItemIndex(), -1);
}

TEST_F(MainWindow, OnlyTheSelectedPositionCountsNeverTheFieldText)
{
    ChooseCity(14);
    Cities()->lineEdit()->setFocus();
    Cities()->lineEdit()->selectAll();
    QTest::keyClicks(Cities()->lineEdit(), "A");
    ExpectClickShowsNumberOfTheSecond(Form1->citySB->ItemIndex(), true);
    EXPECT_NE(Form1->Edit1->Text().front(), 'A');
}

TEST_F(MainWindow, SwitchingSexKeepsTheNumberUntilTheNextClick)
{
    ChooseCity(1);
    Click(Generate());
    const std::string Shown = Form1->Edit1->Text();

    Click(Girl());
    EXPECT_TRUE(Form1->GirlB->Checked());
    EXPECT_FALSE(Form1->BoyB->Checked());
    EXPECT_EQ(Form1->Edit1->Text(), Shown);

    ExpectClickShowsNumberOfTheSecond(1, false);
    EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "B2");
}

TEST_P(TabChain, FromTheResultBoxVisitsTheTabStopsInOrder)
{
    const TabChainCase &Case = GetParam();
    if (Case.GenerateEnabled)
        ChooseCity(0);
    if (Case.GirlChecked)
        Click(Girl());
    Result()->setFocus(Qt::OtherFocusReason);
    for (std::string_view Expected : Case.Visited) {
        PressKey(Case.Backward ? Qt::Key_Backtab : Qt::Key_Tab,
                 Case.Backward ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), Expected);
    }
}

TEST_P(RegionFieldTyping, SelectsAsTheSystemsComboBoxDoes)
{
    const RegionFieldTypingCase &Case = GetParam();
    if (Case.Chosen >= 0)
        ChooseCity(Case.Chosen);
    Result()->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Tab);
    if (Case.Dropped)
        PressKey(Qt::Key_F4);
    else if (Case.Chosen >= 0)
        PressKey(Qt::Key_End);
    TypeText(Case.Text);
    EXPECT_EQ(Form1->citySB->ItemIndex(), Case.Selected) << Cities()->currentText().toStdString();
    EXPECT_TRUE(Generate()->isEnabled());

    if (Case.Dropped)
        PressKey(Qt::Key_Escape);
    ExpectClickShowsNumberOfTheSecond(Case.Selected, true);
}

TEST_F(MainWindow, GenerateIsPressedBySpaceOrEnterWhenFocused)
{
    ChooseCity(3);
    for (Qt::Key Key : {Qt::Key_Space, Qt::Key_Return}) {
        Result()->clear();
        Generate()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Generate(), Key);
        QTest::qWait(250); // an animated click lands after its animation
        EXPECT_EQ(Form1->Edit1->Text().substr(0, 2), "D1") << Key;
    }
}

TEST_F(MainWindow, TheResultBoxCanBeCopiedButNotChanged)
{
    ChooseCity(0);
    Click(Generate());
    const QString Number = Result()->text();

    QTest::keyClick(Widget(Form1->Handle()), Qt::Key_Tab); // from Generate, into the result box
    ASSERT_EQ(QApplication::focusWidget(), Result());
    EXPECT_EQ(Result()->selectedText(), Number);
    QTest::keyClick(Result(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), Number);

    QApplication::clipboard()->setText("X");
    QTest::keyClicks(Result(), "123");
    QTest::keyClick(Result(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Result(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(Result(), Qt::Key_Backspace);
    EXPECT_EQ(Result()->text(), Number);
}

// nadrevo-cli, seeded with the clock second of a Generate, prints the number the window showed.
TEST_F(MainWindow, CommandLineProgramPrintsTheWindowsNumberForItsSecond)
{
    Click(Girl());
    for (const int Position : {8, 14}) {
        ChooseCity(Position);
        std::uint32_t Second = nadrevo::ClockSeed();
        for (int Attempt = 0; Attempt < 3; ++Attempt) {
            Second = nadrevo::ClockSeed();
            Click(Generate());
            if (nadrevo::ClockSeed() == Second)
                break;
        }
        QProcess Cli;
        Cli.start(NADREVO_CLI, {"generate", "--region", QString::number(Position), "--sex",
                                "female", "--seed", QString::number(Second)});
        ASSERT_TRUE(Cli.waitForFinished());
        EXPECT_EQ(Cli.readAllStandardOutput().trimmed().toStdString(), Form1->Edit1->Text());
    }
}
