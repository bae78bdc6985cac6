#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Masking a document in place: each candidate that the masking replaces is swapped for its
// stand-in, and every other byte is written as it came.

// What masking makes of one candidate: its stand-in, or none and whether it looks like a number
// that fails, which is left as it is and counted.
struct TStandIn
{
    std::string_view Text{};
    bool Lookalike = false;
};
using TMasking = std::function<TStandIn(std::string_view Candidate)>;

struct TMaskTally
{
    std::uint64_t Replaced = 0;
    std::uint64_t Left = 0;
};

// Text: each word (a run of ASCII letters and digits, or "/" and seven mobile barcode characters
// where Barcodes) is a candidate. Appends the line, masked, to Out.
void MaskTextLine(std::string_view Line, bool Barcodes, const TMasking &Masking, std::string &Out,
                  TMaskTally &Tally);

// Whether a CSV record is still open at its end: inside a quoted field, which goes on in the next
// line.
bool CsvRecordOpen(std::string_view Record);

// The CSV columns a run masks, found by their names in the header.
class TCsvColumns
{
  public:
    // Reads the header; the name of a field not among its columns, or empty.
    std::string ReadHeader(std::string_view Record, const std::vector<std::string> &Fields);
    // Appends the record to Out with the values of the columns masked; blanks around a value
    // stay, and so do its quotes.
    void Mask(std::string_view Record, const TMasking &Masking, std::string &Out,
              TMaskTally &Tally) const;

  private:
    std::vector<bool> Masked;
};

// JSON lines: the string values of the top-level fields named. A line that is no JSON object is
// appended as it is, and false returned.
bool MaskJsonLine(std::string_view Line, const std::vector<std::string> &Fields,
                  const TMasking &Masking, std::string &Out, TMaskTally &Tally);
