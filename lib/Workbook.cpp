#include <nadrevo/workbook.h>

#include <array>
#include <cstdint>

NADREVO_BEGIN_NAMESPACE
namespace detail {
namespace {

constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> Table{};
    for (std::uint32_t Byte = 0; Byte < Table.size(); ++Byte) {
        std::uint32_t Value = Byte;
        for (int Bit = 0; Bit < 8; ++Bit)
            Value = (Value & 1) ? 0xEDB88320u ^ (Value >> 1) : Value >> 1;
        Table[Byte] = Value;
    }
    return Table;
}();

// The zip format's check of a member's bytes (CRC-32, as zlib computes it).
std::uint32_t Crc32(std::string_view Bytes)
{
    std::uint32_t Crc = 0xFFFFFFFFu;
    for (unsigned char Byte : Bytes)
        Crc = CrcTable[(Crc ^ Byte) & 0xFF] ^ (Crc >> 8);
    return ~Crc;
}

void Put16(std::string &Out, std::uint32_t Value)
{
    Out += static_cast<char>(Value & 0xFF);
    Out += static_cast<char>((Value >> 8) & 0xFF);
}

void Put32(std::string &Out, std::uint32_t Value)
{
    Put16(Out, Value & 0xFFFF);
    Put16(Out, Value >> 16);
}

struct TMember
{
    std::string_view Name;
    std::string_view Bytes;
};

// A zip archive of members stored as they are, dated 1980-01-01 so that the same rows always
// make the same file. A workbook's parts are text that compresses well, but storing them needs
// no compressor, and every reader of zip files takes it.
std::string StoredZip(std::initializer_list<TMember> Members)
{
    std::string Archive, Directory;
    for (const TMember &Member : Members) {
        const auto Offset = static_cast<std::uint32_t>(Archive.size());
        const std::uint32_t Crc = Crc32(Member.Bytes);
        const auto Size = static_cast<std::uint32_t>(Member.Bytes.size());
        const auto NameSize = static_cast<std::uint32_t>(Member.Name.size());
        // The fields the local header and the directory entry share: version needed, flags,
        // method, time, date, check, sizes, name's length.
        std::string Common;
        for (std::uint32_t Field : {20u, 0u, 0u, 0u, 0x21u})
            Put16(Common, Field);
        Put32(Common, Crc);
        Put32(Common, Size);
        Put32(Common, Size);
        Put16(Common, NameSize);

        Put32(Archive, 0x04034B50);
        Archive += Common;
        Put16(Archive, 0); // no extra field
        Archive += Member.Name;
        Archive += Member.Bytes;

        Put32(Directory, 0x02014B50);
        Put16(Directory, 20); // made by: MS-DOS attributes
        Directory += Common;
        for (std::uint32_t Field : {0u, 0u, 0u, 0u}) // extra, comment, disk, internal attributes
            Put16(Directory, Field);
        Put32(Directory, 0); // external attributes
        Put32(Directory, Offset);
        Directory += Member.Name;
    }
    const auto DirectoryOffset = static_cast<std::uint32_t>(Archive.size());
    Archive += Directory;
    Put32(Archive, 0x06054B50);
    for (std::uint32_t Field : {0u, 0u, static_cast<std::uint32_t>(Members.size()),
                                static_cast<std::uint32_t>(Members.size())})
        Put16(Archive, Field);
    Put32(Archive, static_cast<std::uint32_t>(Directory.size()));
    Put32(Archive, DirectoryOffset);
    Put16(Archive, 0); // no comment
    return Archive;
}

// Text as XML character data. A character XML 1.0 cannot hold (a control character) is written
// as the workbook format's own escape, _xHHHH_; so is the start of such an escape, so that text
// that looks like one reads back as itself.
void AppendEscaped(std::string &Out, std::string_view Text)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        const bool LooksEscaped =
            Byte == '_' && Text.substr(I).size() >= 7 && Text[I + 1] == 'x' && Text[I + 6] == '_';
        if (Byte == '&')
            Out += "&amp;";
        else if (Byte == '<')
            Out += "&lt;";
        else if (Byte == '>')
            Out += "&gt;";
        else if ((Byte < 0x20 && Byte != '\t' && Byte != '\n') || LooksEscaped) {
            Out += "_x00";
            Out += Hex[Byte >> 4];
            Out += Hex[Byte & 0xF];
            Out += '_';
        } else
            Out += static_cast<char>(Byte);
    }
}

// A column's letters: A to Z, then AA, AB...
void AppendColumn(std::string &Out, std::size_t Column)
{
    char Letters[4];
    std::size_t Count = 0;
    for (++Column; Column > 0; Column = (Column - 1) / 26)
        Letters[Count++] = static_cast<char>('A' + (Column - 1) % 26);
    while (Count > 0)
        Out += Letters[--Count];
}

constexpr std::string_view ContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

constexpr std::string_view PackageRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

constexpr std::string_view WorkbookPart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheets><sheet name="nadrevo" sheetId="1" r:id="rId1"/></sheets></workbook>)";

constexpr std::string_view WorkbookRelations =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Cell format 1 is the number format 49, text ("@"), which the cells carry.
constexpr std::string_view Styles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

constexpr std::string_view SheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
constexpr std::string_view SheetEnd = "</sheetData></worksheet>";

} // namespace
} // namespace detail

void Workbook::AddRow(std::initializer_list<std::string_view> Cells)
{
    AddRow<std::initializer_list<std::string_view>>(Cells);
}

void Workbook::BeginRow()
{
    ++RowCount;
    Column = 0;
    Sheet += "<row r=\"";
    Sheet += std::to_string(RowCount);
    Sheet += "\">";
}

void Workbook::AddCell(std::string_view Text)
{
    Sheet += "<c r=\"";
    detail::AppendColumn(Sheet, Column++);
    Sheet += std::to_string(RowCount);
    Sheet += "\" s=\"1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
    detail::AppendEscaped(Sheet, Text);
    Sheet += "</t></is></c>";
}

void Workbook::EndRow()
{
    Sheet += "</row>";
}

std::string Workbook::File() const
{
    const std::string SheetPart =
        std::string(detail::SheetStart) + Sheet + std::string(detail::SheetEnd);
    return detail::StoredZip({{"[Content_Types].xml", detail::ContentTypes},
                              {"_rels/.rels", detail::PackageRelations},
                              {"xl/workbook.xml", detail::WorkbookPart},
                              {"xl/_rels/workbook.xml.rels", detail::WorkbookRelations},
                              {"xl/styles.xml", detail::Styles},
                              {"xl/worksheets/sheet1.xml", SheetPart}});
}

NADREVO_END_NAMESPACE
