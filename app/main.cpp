#include "app/Nadrevo.h"

// Arguments are ignored, the toolkit's own options included.
int main(int, char *argv[])
{
    return RunNadrevo(argv[0]);
}
