// Nadrevo's own start-up, unchanged, with the idle probe hooked in when the application object
// is created.
#include "StartupProbe.h"

#include "app/Nadrevo.h"

Q_COREAPP_STARTUP_FUNCTION(ReportWhenIdle)

int main(int, char *argv[])
{
    return RunNadrevo(argv[0]);
}
