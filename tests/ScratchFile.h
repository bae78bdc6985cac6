#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

// A file of the running test's own to write and read back, removed when done with. Not tmpfile():
// on Windows that makes its files in the root of the drive, where a user may not be allowed to
// write, and a test must not write through the null it then gives.
class TScratchFile
{
  public:
    TScratchFile()
    {
        const testing::TestInfo *Test = testing::UnitTest::GetInstance()->current_test_info();
        std::string Name = std::string(Test->test_suite_name()) + "." + Test->name();
        std::replace(Name.begin(), Name.end(), '/', '.');
        static int Made = 0;
        Path = testing::TempDir() + Name + "." + std::to_string(Made++);
        File = std::fopen(Path.c_str(), "w+b");
        if (!File)
            ADD_FAILURE() << "cannot make " << Path;
    }
    ~TScratchFile()
    {
        if (File)
            std::fclose(File);
        std::remove(Path.c_str());
    }
    TScratchFile(const TScratchFile &) = delete;
    TScratchFile &operator=(const TScratchFile &) = delete;

    std::FILE *Get() const { return File; }

  private:
    std::string Path;
    std::FILE *File = nullptr;
};
