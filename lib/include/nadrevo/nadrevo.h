#pragma once

/// @mainpage libnadrevo
/// Numbers of every kind a Taiwanese form asks for - national identification numbers, resident
/// certificate numbers, business numbers, citizen certificate numbers and e-invoice codes -
/// generated, validated and decoded. Nothing here throws for bad input: results say why.
///
/// One header has it all, nadrevo.h, for C++17 and later; C, and every language that calls C,
/// includes nadrevo_c.h. Each part has a header of its own: kind.h, validate.h with fault.h,
/// decode.h, complete.h, clean.h, generate.h, invalid.h, format.h, options.h, people.h,
/// mask.h, workbook.h, version.h and common.h.

#include <nadrevo/clean.h>
#include <nadrevo/complete.h>
#include <nadrevo/decode.h>
#include <nadrevo/format.h>
#include <nadrevo/generate.h>
#include <nadrevo/invalid.h>
#include <nadrevo/kind.h>
#include <nadrevo/language.h>
#include <nadrevo/mask.h>
#include <nadrevo/options.h>
#include <nadrevo/people.h>
#include <nadrevo/validate.h>
#include <nadrevo/version.h>
#include <nadrevo/workbook.h>
