#include "vcl/Forms.h"

#include <gtest/gtest.h>

// One application object for the whole test program, as in Nadrevo itself.
int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) // listing needs no display
        return RUN_ALL_TESTS();
    TApplication Nadrevo(argv[0]);
    Application->Title = "Nadrevo 1.21";
    return RUN_ALL_TESTS();
}
