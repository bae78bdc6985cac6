#pragma once

// The whole program, given its arguments in UTF-8; returns the exit status.
int CliMain(int argc, char **argv);
