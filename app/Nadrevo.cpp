#include "app/Nadrevo.h"

#include "Unit1/Unit1.h"
#include "vcl/Forms.h"

#include <nadrevo/version.h>

int RunNadrevo(std::string ProgramName)
{
    TApplication Nadrevo(std::move(ProgramName));
    try {
        Application->Initialize();
        Application->Title = "Nadrevo " NADREVO_VERSION_STRING;
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &E) {
        Application->ShowException(E);
    }
    return 0;
}
