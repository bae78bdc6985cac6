#pragma once

#include "Unit1/Unit1.h"

#include <array>
#include <string_view>

// In region-table order: the list position is the only key to a region.
inline constexpr std::array<std::string_view, 22> CityListTexts{
    "台北市(A)", "台中市(B)", "基隆市(C)", "台南市(D)", "高雄市(E)", "台北縣(F)",
    "宜蘭縣(G)", "桃園縣(H)", "嘉義市(I)", "新竹縣(J)", "苗栗縣(K)", "台中縣(L)",
    "南投縣(M)", "彰化縣(N)", "新竹市(O)", "雲林縣(P)", "嘉義縣(Q)", "台南縣(R)",
    "高雄縣(S)", "屏東縣(T)", "花蓮縣(U)", "台東縣(V)",
};

// clang-format off
inline constexpr std::array Form1Controls{
    TControlDescription{.Kind = TControlKind::ComboBox, .Name = "citySB",
                        .Left = 16, .Top = 16, .Width = 73, .Height = 21,
                        .Caption = "   戶籍地", .TabOrder = 2, .Items = CityListTexts, .DropDownCount = 8,
                        .OnChange = Handler<&TForm1::citySBChange>},
    TControlDescription{.Kind = TControlKind::RadioButton, .Name = "BoyB",
                        .Left = 104, .Top = 16, .Width = 33, .Height = 25,
                        .Caption = "男", .TabOrder = 3, .Checked = true},
    TControlDescription{.Kind = TControlKind::RadioButton, .Name = "GirlB",
                        .Left = 152, .Top = 16, .Width = 33, .Height = 25,
                        .Caption = "女", .TabOrder = 4},
    TControlDescription{.Kind = TControlKind::Edit, .Name = "Edit1",
                        .Left = 16, .Top = 56, .Width = 89, .Height = 21,
                        .TabOrder = 1, .ReadOnly = true},
    TControlDescription{.Kind = TControlKind::Button, .Name = "Button1",
                        .Left = 128, .Top = 56, .Width = 65, .Height = 25,
                        .Caption = "產生", .TabOrder = 0, .OnClick = Handler<&TForm1::Button1Click>},
    TControlDescription{.Kind = TControlKind::SpeedButton, .Name = "SpeedButton1",
                        .Left = 8, .Top = 88, .Width = 193, .Height = 17,
                        .Caption = "關於", .OnClick = Handler<&TForm1::SpeedButton1Click>},
};
// clang-format on

inline constexpr TFormDescription Form1Description{
    .Caption = "Nadrevo 1.21",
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
