#include <QCoreApplication>

#include <gtest/gtest.h>

// QProcess wants an application object for its notifications.
int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
