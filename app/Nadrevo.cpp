#include "app/Nadrevo.h"

#include "Unit1/Unit1.h"
#include "vcl/Forms.h"

int RunNadrevo(std::string ProgramName)
{
    TApplication Nadrevo(std::move(ProgramName));
    try {
        Application->Initialize();
        Application->Title = "Nadrevo 1.21";
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &E) {
        Application->ShowException(E);
    }
    return 0;
}
