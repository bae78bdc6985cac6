#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

// Once a window is shown and exposed and the loop has nothing left to do, prints the monotonic
// clock in nanoseconds and ends the loop. Started as soon as the application object exists.
inline void ReportWhenIdle()
{
    QTimer::singleShot(0, [] {
        for (QWidget *Window : QApplication::topLevelWidgets())
            if (Window->isVisible() && Window->windowHandle() &&
                Window->windowHandle()->isExposed()) {
                timespec Now{};
                clock_gettime(CLOCK_MONOTONIC, &Now);
                std::printf("%lld\n",
                            static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec);
                std::fflush(stdout);
                QApplication::quit();
                return;
            }
        ReportWhenIdle();
    });
}
