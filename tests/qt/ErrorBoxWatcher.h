#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

// Answers every error box as a user would, pressing OK, and keeps what each one showed.
class ErrorBoxWatcher
{
  public:
    struct Seen
    {
        QString Title;
        QString Text;
        QMessageBox::Icon Icon;
        QMessageBox::StandardButtons Buttons;
    };

    ErrorBoxWatcher()
    {
        Timer.setInterval(5);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                Boxes.push_back(
                    {Box->windowTitle(), Box->text(), Box->icon(), Box->standardButtons()});
                Box->button(QMessageBox::Ok)->click();
            }
        });
        Timer.start();
    }

    std::vector<Seen> Boxes;

  private:
    QTimer Timer;
};
