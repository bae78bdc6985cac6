#pragma once

#include "cli/OptionValues.h"
#include "cli/Output.h"

#include <nadrevo/decode.h>

#include <string_view>

// The lines each command prints, in each of its formats.

// CSV's header line for numbers of the first one's kind; the other formats have none.
void WriteGeneratedHeader(TOutput &Out, TFormat Format, std::string_view FirstNumber);
// A generated number, with what it tells of its holder in CSV and JSON.
void WriteGenerated(TOutput &Out, TFormat Format, std::string_view Number);

// "<number> valid <kind>" or "<number> invalid[ <kind>]: <reason>", for a text that can be shown
// back; in JSON, its number, validity, kind, reason code and message.
void WriteValidated(TOutput &Out, TFormat Format, const nadrevo::Validation &Check);

// The facts of a number that can be shown back, or why it cannot be decoded.
void WriteDecoded(TOutput &Out, TFormat Format, const nadrevo::Decoding &Decoded);

// The letters of places: position in the region list, letter, code, whether still issued, and
// the place's name.
void WriteRegions(TOutput &Out);

// Each kind's name and what it is.
void WriteKinds(TOutput &Out);
