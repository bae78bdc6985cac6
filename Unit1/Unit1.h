#pragma once

#include "vcl/Controls.h"
#include "vcl/Forms.h"

// The main window: pick a region and a sex, press Generate, read the number.
class TForm1 : public TForm
{
  public:
    explicit TForm1(TComponent *Owner);

    TButton *const Button1 = Control<TButton>("Button1");
    TEdit *const Edit1 = Control<TEdit>("Edit1");
    TComboBox *const citySB = Control<TComboBox>("citySB");
    TRadioButton *const BoyB = Control<TRadioButton>("BoyB");
    TRadioButton *const GirlB = Control<TRadioButton>("GirlB");
    TSpeedButton *const SpeedButton1 = Control<TSpeedButton>("SpeedButton1");

    void Button1Click(TObject *Sender);
    void FormCreate(TObject *Sender);
    void citySBChange(TObject *Sender);
    void SpeedButton1Click(TObject *Sender);
};

extern TForm1 *Form1;
