#include "Unit1/Unit1.h"

#include "Unit1/Form1Description.h"
#include "Unit2/Unit2.h"
#include <nadrevo/generate.h>

TForm1 *Form1 = nullptr;

TForm1::TForm1(TComponent *Owner) : TForm(Owner, Form1Description) {}

void TForm1::FormCreate(TObject *)
{
    Button1->SetEnabled(false);
}

void TForm1::citySBChange(TObject *)
{
    Button1->SetEnabled(true);
}

void TForm1::Button1Click(TObject *)
{
    Edit1->SetText(nadrevo::ComposeIdNumber(citySB->ItemIndex(), BoyB->Checked()));
}

void TForm1::SpeedButton1Click(TObject *)
{
    // Each command opens a fresh box; the one it replaces goes, so that repeated use does not
    // pile up hidden windows.
    TAboutBox *Box = NewForm<TAboutBox>(this);
    delete AboutBox;
    AboutBox = Box;
    AboutBox->ShowModal();
}
