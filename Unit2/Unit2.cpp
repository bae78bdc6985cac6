#include "Unit2/Unit2.h"

#include "Unit2/AboutBoxDescription.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent *Owner) : TForm(Owner, AboutBoxDescription) {}

// The reference never outlives the box it names, whoever releases it.
TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::SpeedButton2Click(TObject *)
{
    Close();
}
