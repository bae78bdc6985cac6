#include "app/Nadrevo.h"

#include <windows.h>

// The GUI entry: the instance, command line and show command are all ignored.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return RunNadrevo("nadrevo");
}
