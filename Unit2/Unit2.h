#pragma once

#include "vcl/Controls.h"
#include "vcl/Forms.h"

// The About box: the program's icon, name, version and a credit line.
class TAboutBox : public TForm
{
  public:
    explicit TAboutBox(TComponent *Owner);
    ~TAboutBox() override;

    TPanel *const Panel1 = Control<TPanel>("Panel1");
    TImage *const ProgramIcon = Control<TImage>("ProgramIcon");
    TLabel *const ProductName = Control<TLabel>("ProductName");
    TLabel *const Version = Control<TLabel>("Version");
    TLabel *const Copyright = Control<TLabel>("Copyright");
    TSpeedButton *const SpeedButton2 = Control<TSpeedButton>("SpeedButton2");

    void SpeedButton2Click(TObject *Sender);
};

extern TAboutBox *AboutBox;
