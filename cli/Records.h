#pragma once

#include "cli/NumberStream.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "validation/IdCheck.h"

// The lines each command prints, in each of its formats.

// CSV's header line; the other formats have none.
void WriteGeneratedHeader(TOutput &Out, TFormat Format);
void WriteGenerated(TOutput &Out, TFormat Format, const TDrawnNumber &Number);

// "<number> valid" or "<number> invalid: <reason>", for a text that can be shown back.
void WriteValidated(TOutput &Out, const TIdCheck &Check);

// The parts of a number that can be shown back, or why it cannot be decoded.
void WriteDecoded(TOutput &Out, TFormat Format, const TIdCheck &Check);

// The region table: position, letter, code and list text.
void WriteRegions(TOutput &Out);
