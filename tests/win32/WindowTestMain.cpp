#include "vcl/Forms.h"

#include <gtest/gtest.h>

// One application object for the whole test program, as in Nadrevo itself.
int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    TApplication Nadrevo(argv[0]);
    Application->Title = "Nadrevo 1.21";
    return RUN_ALL_TESTS();
}
