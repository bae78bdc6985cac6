#pragma once

#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

// The kinds of failure a handler can meet, with the error boxes each must bring: the window
// tests of every backend raise them through the fault seam.
struct FailureCase
{
    const char *Name;
    std::function<void()> Raise;
    std::vector<std::string> ExpectedTexts; // one per error box; none for a silent failure
};

// Test names and failure messages show the case's name, not its raw bytes.
inline void PrintTo(const FailureCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

inline const auto FailureCases =
    testing::Values(FailureCase{"Exception",
                                [] { throw Exception("Out of window resources"); },
                                {"Out of window resources."}},
                    FailureCase{"EndingInFullStop",
                                [] { throw Exception("Already ends in a full stop."); },
                                {"Already ends in a full stop."}},
                    FailureCase{"BadAlloc", [] { throw std::bad_alloc(); }, {"std::bad_alloc."}},
                    FailureCase{"Abort", [] { throw EAbort(); }, {}});

inline std::string FailureCaseName(const testing::TestParamInfo<FailureCase> &Info)
{
    return Info.param.Name;
}
