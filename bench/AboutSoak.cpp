// Opens and closes the About box a thousand times in one process, as a user clicking About and
// Leave would, and reports how many boxes are alive and the peak memory after the 10th and the
// last command.
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "vcl/qt/QtHandle.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long PeakKiB()
{
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("VmHWM:", 0) == 0)
            return std::stol(Line.substr(6));
    return -1;
}

int LiveBoxes()
{
    int Count = 0;
    for (QWidget *Window : QApplication::topLevelWidgets())
        Count += Window->windowTitle() == "About";
    return Count;
}

} // namespace

int main(int, char *argv[])
{
    TApplication Nadrevo(argv[0]);
    Application->Title = "Nadrevo 1.21";
    Application->CreateForm(Form1);
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(Widget(Form1->Handle())))
        return 2;

    constexpr int Commands = 1000;
    long PeakAfterTenth = 0;
    int MostBoxes = 0;
    for (int I = 1; I <= Commands; ++I) {
        QTimer::singleShot(0, [&MostBoxes] {
            MostBoxes = std::max(MostBoxes, LiveBoxes());
            QTest::mouseClick(Widget(AboutBox->SpeedButton2->Handle()), Qt::LeftButton);
        });
        QTest::mouseClick(Widget(Form1->SpeedButton1->Handle()), Qt::LeftButton);
        if (I == 10)
            PeakAfterTenth = PeakKiB();
    }
    const long PeakAfterLast = PeakKiB();
    std::printf("About commands: %d\nlive boxes at most: %d, after the last: %d\n", Commands,
                MostBoxes, LiveBoxes());
    std::printf("peak memory after the 10th: %ld KiB, after the last: %ld KiB (%+.2f%%)\n",
                PeakAfterTenth, PeakAfterLast,
                100.0 * static_cast<double>(PeakAfterLast - PeakAfterTenth) /
                    static_cast<double>(PeakAfterTenth));
    const bool Within = MostBoxes == 1 && PeakAfterLast <= PeakAfterTenth * 105 / 100;
    std::printf("%s\n", Within ? "within the goal" : "OUTSIDE the goal");
    return Within ? 0 : 1;
}
