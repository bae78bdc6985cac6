#pragma once

#include "Unit1/Unit1.h"
#include "generation/RegionListText.h"

#include <nadrevo/version.h>

#include <array>
#include <string_view>

// clang-format off
inline constexpr std::array Form1Controls{
    TControlDescription{.Kind = TControlKind::ComboBox, .Name = "citySB",
                        .Left = 16, .Top = 16, .Width = 73, .Height = 21,
                        .Caption = "   戶籍地", .AccessibleName = "戶籍地", .TabOrder = 2, .Items = nadrevo::detail::RegionListTexts, .DropDownCount = 8,
                        .OnChange = Handler<&TForm1::citySBChange>},
    TControlDescription{.Kind = TControlKind::RadioButton, .Name = "BoyB",
                        .Left = 104, .Top = 16, .Width = 33, .Height = 25,
                        .Caption = "男", .AccessibleDescription = "性別", .TabOrder = 3,
                        .Checked = true},
    TControlDescription{.Kind = TControlKind::RadioButton, .Name = "GirlB",
                        .Left = 152, .Top = 16, .Width = 33, .Height = 25,
                        .Caption = "女", .AccessibleDescription = "性別", .TabOrder = 4},
    TControlDescription{.Kind = TControlKind::Edit, .Name = "Edit1",
                        .Left = 16, .Top = 56, .Width = 89, .Height = 21,
                        .AccessibleName = "產生的號碼", .TabOrder = 1, .ReadOnly = true},
    TControlDescription{.Kind = TControlKind::Button, .Name = "Button1",
                        .Left = 128, .Top = 56, .Width = 65, .Height = 25,
                        .Caption = "產生", .TabOrder = 0, .OnClick = Handler<&TForm1::Button1Click>},
    TControlDescription{.Kind = TControlKind::SpeedButton, .Name = "SpeedButton1",
                        .Left = 8, .Top = 88, .Width = 193, .Height = 17,
                        .Caption = "關於", .OnClick = Handler<&TForm1::SpeedButton1Click>},
};
// clang-format on

inline constexpr TFormDescription Form1Description{
    .Caption = "Nadrevo " NADREVO_VERSION_STRING,
    .Left = 375,
    .Top = 315,
    .ClientWidth = 209,
    .ClientHeight = 106,
    .Position = TPosition::Designed,
    .BorderStyle = TBorderStyle::Single,
    .Icon = "MAINICON",
    .Font = {"MS Sans Serif", 11},
    .Controls = Form1Controls,
    .OnCreate = Handler<&TForm1::FormCreate>,
};
