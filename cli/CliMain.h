#pragma once

#include <nadrevo/language.h>

// The whole program, given its arguments in UTF-8 and the language of the user's system, which
// --lang overrides; returns the exit status.
int CliMain(int argc, char **argv, nadrevo::Language System);
