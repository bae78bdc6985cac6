#pragma once

#include "Unit1/Unit1.h"
#include "vcl/qt/QtHandle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

// A fresh main window, shown and active, for each test.
class MainWindow : public testing::Test
{
  protected:
    void SetUp() override
    {
        Form1 = NewForm<TForm1>(Application);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(Form1->Handle())));
    }

    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    static QPushButton *Generate()
    {
        return static_cast<QPushButton *>(Widget(Form1->Button1->Handle()));
    }
    static QLineEdit *Result() { return static_cast<QLineEdit *>(Widget(Form1->Edit1->Handle())); }
    static QComboBox *Cities() { return static_cast<QComboBox *>(Widget(Form1->citySB->Handle())); }
    static QRadioButton *Boy()
    {
        return static_cast<QRadioButton *>(Widget(Form1->BoyB->Handle()));
    }
    static QRadioButton *Girl()
    {
        return static_cast<QRadioButton *>(Widget(Form1->GirlB->Handle()));
    }

    static void Click(QWidget *Widget) { QTest::mouseClick(Widget, Qt::LeftButton); }

    // Opens the list and clicks the item, as a user chooses a region.
    static void ChooseCity(int Position)
    {
        Cities()->showPopup();
        QAbstractItemView *List = Cities()->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(List->window()));
        const QModelIndex Item = List->model()->index(Position, 0);
        List->scrollTo(Item);
        QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, List->visualRect(Item).center());
        QTest::qWait(1);
    }
};
