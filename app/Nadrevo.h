#pragma once

#include <string>

// Start-up, message loop and shutdown; always returns 0. Failures that reach it are shown in
// the error box.
int RunNadrevo(std::string ProgramName);
