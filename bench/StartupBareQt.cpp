// The floor for start-up: the same six widgets, font, style and icon straight on Qt, with no
// toolkit layer, form description or generation library.
#include "StartupProbe.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QToolButton>

int main(int argc, char *argv[])
{
    QApplication App(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setWindowIcon(QIcon(":/MAINICON"));

    QWidget Window;
    Window.setWindowTitle("Nadrevo 1.21");
    Window.setFixedSize(209, 106);
    Window.move(375, 315);
    QFont Font;
    Font.setFamilies({"MS Sans Serif", "Noto Sans CJK TC"});
    Font.setPixelSize(11);
    Window.setFont(Font);

    auto *Cities = new QComboBox(&Window);
    Cities->setEditable(true);
    Cities->setGeometry(16, 16, 73, 21);
    for (const char *City :
         {"台北市(A)", "台中市(B)", "基隆市(C)", "台南市(D)", "高雄市(E)", "台北縣(F)",
          "宜蘭縣(G)", "桃園縣(H)", "嘉義市(I)", "新竹縣(J)", "苗栗縣(K)", "台中縣(L)",
          "南投縣(M)", "彰化縣(N)", "新竹市(O)", "雲林縣(P)", "嘉義縣(Q)", "台南縣(R)",
          "高雄縣(S)", "屏東縣(T)", "花蓮縣(U)", "台東縣(V)"})
        Cities->addItem(QString::fromUtf8(City));
    Cities->setCurrentIndex(-1);
    Cities->setEditText(QString::fromUtf8("   戶籍地"));
    auto *Boy = new QRadioButton(QString::fromUtf8("男"), &Window);
    Boy->setGeometry(104, 16, 33, 25);
    Boy->setChecked(true);
    (new QRadioButton(QString::fromUtf8("女"), &Window))->setGeometry(152, 16, 33, 25);
    auto *Result = new QLineEdit(&Window);
    Result->setGeometry(16, 56, 89, 21);
    Result->setReadOnly(true);
    auto *Generate = new QPushButton(QString::fromUtf8("產生"), &Window);
    Generate->setGeometry(128, 56, 65, 25);
    Generate->setEnabled(false);
    auto *About = new QToolButton(&Window);
    About->setText(QString::fromUtf8("關於"));
    About->setAutoRaise(true);
    About->setGeometry(8, 88, 193, 17);

    ReportWhenIdle();
    Window.show();
    return QApplication::exec();
}
