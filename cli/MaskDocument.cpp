#include "cli/MaskDocument.h"

#include <algorithm>

namespace {

bool WordCharacter(char Character)
{
    return (Character >= '0' && Character <= '9') || (Character >= 'A' && Character <= 'Z') ||
           (Character >= 'a' && Character <= 'z');
}

bool BarcodeCharacter(char Character)
{
    return (Character >= '0' && Character <= '9') || (Character >= 'A' && Character <= 'Z') ||
           Character == '+' || Character == '-' || Character == '.';
}

// Appends Candidate's stand-in, or Candidate itself.
void Replace(std::string_view Candidate, const TMasking &Masking, std::string &Out,
             TMaskTally &Tally)
{
    const TStandIn StandIn = Masking(Candidate);
    if (!StandIn.Text.empty()) {
        Out += StandIn.Text;
        ++Tally.Replaced;
        return;
    }
    Out += Candidate;
    Tally.Left += StandIn.Lookalike ? 1 : 0;
}

constexpr std::string_view Blanks = " \t";

// Appends a value with its blanks, and its quotes where it has them, as they stand around the
// masked number.
void ReplaceValue(std::string_view Value, const TMasking &Masking, std::string &Out,
                  TMaskTally &Tally)
{
    const std::size_t First = std::min(Value.find_first_not_of(Blanks), Value.size());
    const std::size_t End = Value.find_last_not_of(Blanks) + 1;
    std::string_view Inner = Value.substr(First, End > First ? End - First : 0);
    const bool Quoted = Inner.size() >= 2 && Inner.front() == '"' && Inner.back() == '"';
    if (Quoted)
        Inner = Inner.substr(1, Inner.size() - 2);
    const std::size_t Before = static_cast<std::size_t>(Inner.data() - Value.data());
    Out += Value.substr(0, Before);
    if (Inner.empty())
        Out += Inner;
    else
        Replace(Inner, Masking, Out, Tally);
    Out += Value.substr(Before + Inner.size());
}

// The fields of a CSV record, quotes and blanks included, without its line end.
std::vector<std::string_view> CsvFields(std::string_view Record)
{
    std::vector<std::string_view> Fields;
    bool Quoted = false;
    std::size_t Start = 0;
    for (std::size_t I = 0; I <= Record.size(); ++I) {
        const bool End = I == Record.size();
        if (!End && Record[I] == '"')
            Quoted = !Quoted;
        else if (End || (!Quoted && Record[I] == ',')) {
            Fields.push_back(Record.substr(Start, I - Start));
            Start = I + 1;
        }
    }
    return Fields;
}

// The record without its line end, and the line end.
std::pair<std::string_view, std::string_view> LineEnd(std::string_view Line)
{
    std::size_t Body = Line.size();
    if (Body > 0 && Line[Body - 1] == '\n')
        --Body;
    if (Body > 0 && Line[Body - 1] == '\r')
        --Body;
    return {Line.substr(0, Body), Line.substr(Body)};
}

// A CSV header's name for a field: unquoted, a byte-order mark before the first dropped.
std::string ColumnName(std::string_view Field)
{
    if (Field.starts_with("\xEF\xBB\xBF"))
        Field.remove_prefix(3);
    Field = Field.substr(std::min(Field.find_first_not_of(Blanks), Field.size()));
    Field = Field.substr(0, Field.find_last_not_of(Blanks) + 1);
    if (Field.size() < 2 || Field.front() != '"' || Field.back() != '"')
        return std::string(Field);
    std::string Name;
    for (std::size_t I = 1; I + 1 < Field.size(); ++I) {
        Name += Field[I];
        I += Field[I] == '"' ? 1 : 0; // "" stands for one quote
    }
    return Name;
}

// JSON: the end of the string opening at At (a quote), or npos.
std::size_t StringEnd(std::string_view Line, std::size_t At)
{
    for (std::size_t I = At + 1; I < Line.size(); ++I) {
        if (Line[I] == '\\')
            ++I;
        else if (Line[I] == '"')
            return I + 1;
    }
    return std::string_view::npos;
}

// JSON: the end of the value starting at At, which is no string: a nested object or array, or a
// number or literal; npos where it does not end on the line.
std::size_t OtherValueEnd(std::string_view Line, std::size_t At)
{
    int Depth = 0;
    for (std::size_t I = At; I < Line.size(); ++I) {
        const char Character = Line[I];
        if (Character == '"') {
            I = StringEnd(Line, I);
            if (I == std::string_view::npos)
                return I;
            --I;
        } else if (Character == '{' || Character == '[') {
            ++Depth;
        } else if (Character == '}' || Character == ']') {
            if (Depth == 0)
                return I;
            if (--Depth == 0)
                return I + 1;
        } else if (Character == ',' && Depth == 0) {
            return I;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpace(std::string_view Line, std::size_t At)
{
    return std::min(Line.find_first_not_of(" \t\r\n", At), Line.size());
}

} // namespace

void MaskTextLine(std::string_view Line, bool Barcodes, const TMasking &Masking, std::string &Out,
                  TMaskTally &Tally)
{
    std::size_t I = 0;
    while (I < Line.size()) {
        const bool Starts = I == 0 || !WordCharacter(Line[I - 1]);
        std::size_t End = I;
        if (Starts && WordCharacter(Line[I])) {
            while (End < Line.size() && WordCharacter(Line[End]))
                ++End;
        } else if (Starts && Barcodes && Line[I] == '/' && Line.size() - I >= 8 &&
                   std::all_of(Line.begin() + static_cast<std::ptrdiff_t>(I) + 1,
                               Line.begin() + static_cast<std::ptrdiff_t>(I) + 8,
                               BarcodeCharacter) &&
                   (Line.size() - I == 8 || !WordCharacter(Line[I + 8]))) {
            End = I + 8;
        }
        if (End == I) {
            Out += Line[I++];
            continue;
        }
        Replace(Line.substr(I, End - I), Masking, Out, Tally);
        I = End;
    }
}

bool CsvRecordOpen(std::string_view Record)
{
    return std::count(Record.begin(), Record.end(), '"') % 2 != 0;
}

std::string TCsvColumns::ReadHeader(std::string_view Record, const std::vector<std::string> &Fields)
{
    std::vector<std::string> Names;
    for (const std::string_view Field : CsvFields(LineEnd(Record).first))
        Names.push_back(ColumnName(Field));
    Masked.assign(Names.size(), false);
    for (const std::string &Field : Fields) {
        const auto Found = std::find(Names.begin(), Names.end(), Field);
        if (Found == Names.end())
            return Field;
        Masked[static_cast<std::size_t>(Found - Names.begin())] = true;
    }
    return {};
}

void TCsvColumns::Mask(std::string_view Record, const TMasking &Masking, std::string &Out,
                       TMaskTally &Tally) const
{
    const auto [Body, End] = LineEnd(Record);
    const std::vector<std::string_view> Fields = CsvFields(Body);
    for (std::size_t I = 0; I < Fields.size(); ++I) {
        if (I > 0)
            Out += ',';
        if (I < Masked.size() && Masked[I])
            ReplaceValue(Fields[I], Masking, Out, Tally);
        else
            Out += Fields[I];
    }
    Out += End;
}

bool MaskJsonLine(std::string_view Line, const std::vector<std::string> &Fields,
                  const TMasking &Masking, std::string &Out, TMaskTally &Tally)
{
    const std::size_t Start = Out.size();
    const auto Refuse = [&] {
        Out.resize(Start);
        Out += Line;
        return false;
    };
    std::size_t I = SkipSpace(Line, 0);
    if (I == Line.size()) {
        Out += Line;
        return true;
    }
    if (Line[I] != '{')
        return Refuse();
    Out += Line.substr(0, ++I);
    while (true) {
        std::size_t At = SkipSpace(Line, I);
        if (At < Line.size() && Line[At] == '}') {
            Out += Line.substr(I);
            return true;
        }
        if (At == Line.size() || Line[At] != '"')
            return Refuse();
        const std::size_t KeyEnd = StringEnd(Line, At);
        if (KeyEnd == std::string_view::npos)
            return Refuse();
        const std::string_view Key = Line.substr(At + 1, KeyEnd - At - 2);
        const std::size_t Colon = SkipSpace(Line, KeyEnd);
        if (Colon == Line.size() || Line[Colon] != ':')
            return Refuse();
        const std::size_t Value = SkipSpace(Line, Colon + 1);
        Out += Line.substr(I, Value - I);
        if (Value == Line.size())
            return Refuse();
        std::size_t ValueEnd = 0;
        if (Line[Value] == '"') {
            ValueEnd = StringEnd(Line, Value);
            if (ValueEnd == std::string_view::npos)
                return Refuse();
            const std::string_view Inner = Line.substr(Value + 1, ValueEnd - Value - 2);
            const bool Named = std::find(Fields.begin(), Fields.end(), Key) != Fields.end();
            Out += '"';
            if (Named && !Inner.empty() && Inner.find('\\') == std::string_view::npos)
                Replace(Inner, Masking, Out, Tally);
            else
                Out += Inner;
            Out += '"';
        } else {
            ValueEnd = OtherValueEnd(Line, Value);
            if (ValueEnd == std::string_view::npos)
                return Refuse();
            Out += Line.substr(Value, ValueEnd - Value);
        }
        const std::size_t Next = SkipSpace(Line, ValueEnd);
        if (Next == Line.size())
            return Refuse();
        Out += Line.substr(ValueEnd, Next + 1 - ValueEnd);
        if (Line[Next] == '}') {
            Out += Line.substr(Next + 1);
            return true;
        }
        if (Line[Next] != ',')
            return Refuse();
        I = Next + 1;
    }
}
