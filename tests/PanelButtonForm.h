#pragma once

#include "vcl/Controls.h"
#include "vcl/Forms.h"

#include <array>

// A form with a push button inside a panel, for the backends' tests: a click on the button
// reaches its handler through the panel.
class TPanelButtonForm : public TForm
{
  public:
    explicit TPanelButtonForm(TComponent *Owner);

    TPanel *const Panel = Control<TPanel>("Panel");
    TButton *const Button = Control<TButton>("Button");

    void ButtonClick(TObject *) { ++Clicks; }
    int Clicks = 0;
};

inline constexpr std::array PanelButtonControls{
    TControlDescription{.Kind = TControlKind::Panel,
                        .Name = "Panel",
                        .Left = 8,
                        .Top = 8,
                        .Width = 120,
                        .Height = 60,
                        .BevelOuter = TBevelCut::Raised},
    TControlDescription{.Kind = TControlKind::Button,
                        .Name = "Button",
                        .Parent = "Panel",
                        .Left = 16,
                        .Top = 16,
                        .Width = 65,
                        .Height = 25,
                        .Caption = "Press",
                        .TabOrder = 0,
                        .OnClick = Handler<&TPanelButtonForm::ButtonClick>},
};

inline constexpr TFormDescription PanelButtonDescription{
    .Caption = "Panel",
    .Left = 100,
    .Top = 100,
    .ClientWidth = 136,
    .ClientHeight = 76,
    .Position = TPosition::Designed,
    .BorderStyle = TBorderStyle::Single,
    .Font = {"MS Sans Serif", 11},
    .Controls = PanelButtonControls,
};

inline TPanelButtonForm::TPanelButtonForm(TComponent *Owner) : TForm(Owner, PanelButtonDescription)
{}
