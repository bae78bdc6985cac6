#pragma once

#include "cli/OptionValues.h"
#include "cli/Output.h"

#include <nadrevo/decode.h>
#include <nadrevo/workbook.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines each command prints, in each of its formats.

// A CSV field, quoted when it holds a comma or a quote.
void WriteCsvField(TOutput &Out, std::string_view Field);

// generate's records, in one format: CSV's header line, and each number with what it tells of
// its holder, as its generator says, in CSV and JSON.
class TGeneratedRecords
{
  public:
    explicit TGeneratedRecords(TFormat Format);

    // For numbers of the first one's kind; the other formats have none.
    void WriteHeader(TOutput &Out, const nadrevo::Facts &FirstFacts);
    void Write(TOutput &Out, std::string_view Number, const nadrevo::Facts &Facts);
    // The end of the records: a workbook, held until now, is written whole.
    void Finish(TOutput &Out);

  private:
    TFormat Format;
    nadrevo::Workbook Book;
    // What follows the number in a record, for each holder's facts, made when first needed.
    std::vector<std::string> Tails;
};

// "<number> valid <kind>" or "<number> invalid[ <kind>]: <reason>", in the language In; in JSON,
// its number, validity, kind, reason code and message, and the number of the input Line it was
// read from where it was (Line 0 for an argument). Where the number was cleaned, the text as Typed
// follows it. A text that cannot be shown back as it stands is written escaped (see Printable); in
// JSON, where the number is one, both with every character past ASCII escaped.
void WriteValidated(TOutput &Out, TFormat Format, const nadrevo::Validation &Check,
                    nadrevo::Language In, std::string_view Typed = {}, std::uint64_t Line = 0);

// A number made to fail, with the reason code it fails for in CSV and JSON.
void WriteInvalid(TOutput &Out, TFormat Format, std::string_view Number, std::string_view Reason);

// Each number that Partial completes to with the check digits given.
void WriteCompletions(TOutput &Out, std::string_view Partial, std::uint16_t CheckDigits);

// The facts of a number, or why it cannot be decoded: in text, and in JSON each fact's phrase with
// its code beside it ("sex" and "sex_code"), the place today, its letter and its former name;
// with its input Line and escaped as WriteValidated has them.
void WriteDecoded(TOutput &Out, TFormat Format, const nadrevo::Decoding &Decoded,
                  nadrevo::Language In, std::uint64_t Line = 0);

// The regions: position in the region list, letter, code, whether still issued, and name.
void WriteRegions(TOutput &Out);

// Each kind's name and what it is, in the language In.
void WriteKinds(TOutput &Out, nadrevo::Language In);
