#pragma once

// libnadrevo: numbers of every kind a Taiwanese form asks for - national identification numbers,
// resident certificate numbers, business numbers, citizen certificate numbers and e-invoice
// codes - generated, validated and decoded. Nothing here throws for bad input: results say why.

#include <nadrevo/clean.h>
#include <nadrevo/complete.h>
#include <nadrevo/decode.h>
#include <nadrevo/format.h>
#include <nadrevo/generate.h>
#include <nadrevo/invalid.h>
#include <nadrevo/kind.h>
#include <nadrevo/mask.h>
#include <nadrevo/options.h>
#include <nadrevo/people.h>
#include <nadrevo/validate.h>
#include <nadrevo/version.h>
#include <nadrevo/workbook.h>
