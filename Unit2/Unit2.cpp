#include "Unit2/Unit2.h"

#include "Unit2/AboutBoxDescription.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent *Owner) : TForm(Owner, AboutBoxDescription) {}

void TAboutBox::SpeedButton2Click(TObject *)
{
    Close();
}
