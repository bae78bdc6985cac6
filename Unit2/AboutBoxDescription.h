#pragma once

#include "Unit2/Unit2.h"

#include <nadrevo/version.h>

#include <array>

// clang-format off
inline constexpr std::array AboutBoxControls{
    TControlDescription{.Kind = TControlKind::Panel, .Name = "Panel1",
                        .Left = 0, .Top = 0, .Width = 209, .Height = 81,
                        .AccessibleName = "程式資訊",
                        .BevelOuter = TBevelCut::Lowered, .BevelInner = TBevelCut::Raised},
    TControlDescription{.Kind = TControlKind::Image, .Name = "ProgramIcon", .Parent = "Panel1",
                        .Left = 16, .Top = 16, .Width = 33, .Height = 33,
                        .Caption = "MAINICON", .AccessibleName = "Nadrevo 圖示"},
    TControlDescription{.Kind = TControlKind::Label, .Name = "ProductName", .Parent = "Panel1",
                        .Left = 56, .Top = 16, .Width = 150, .Height = 13,
                        .Caption = "程式名稱: Nadrevo"},
    TControlDescription{.Kind = TControlKind::Label, .Name = "Version", .Parent = "Panel1",
                        .Left = 56, .Top = 40, .Width = 48, .Height = 13,
                        .Caption = "版本:" NADREVO_VERSION_STRING},
    TControlDescription{.Kind = TControlKind::Label, .Name = "Copyright", .Parent = "Panel1",
                        .Left = 56, .Top = 64, .Width = 134, .Height = 13,
                        .Caption = "Nadrevo 開發小組 製作"},
    TControlDescription{.Kind = TControlKind::SpeedButton, .Name = "SpeedButton2",
                        .Left = 72, .Top = 88, .Width = 73, .Height = 17,
                        .Caption = "離開", .OnClick = Handler<&TAboutBox::SpeedButton2Click>},
};
// clang-format on

inline constexpr TFormDescription AboutBoxDescription{
    .Caption = "About",
    .Left = 0,
    .Top = 0,
    .ClientWidth = 210,
    .ClientHeight = 109,
    .Position = TPosition::ScreenCenter,
    .BorderStyle = TBorderStyle::Dialog,
    .Font = {"MS Sans Serif", 11},
    .Controls = AboutBoxControls,
};
