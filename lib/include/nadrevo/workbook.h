#pragma once

/// @file
/// A spreadsheet of text, for numbers that a spreadsheet must not read as quantities: a business
/// number 07595483 opened from CSV becomes 7595483, from this workbook it stays as it is.

#include <nadrevo/common.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

/// One sheet whose every cell is text, formatted as text (so an edited cell stays text too),
/// written as an Office Open XML workbook (.xlsx) that Excel and LibreOffice open. Rows are
/// added one at a time; the file is made once, at the end.
class Workbook
{
  public:
    /// A row of cells, from the first column on; a cell's text is UTF-8.
    void AddRow(std::initializer_list<std::string_view> Cells);
    template <class TCells> void AddRow(const TCells &Cells)
    {
        BeginRow();
        for (std::string_view Cell : Cells)
            AddCell(Cell);
        EndRow();
    }

    /// The rows added so far.
    [[nodiscard]] std::size_t Rows() const noexcept { return RowCount; }

    /// The workbook's file: a zip archive of the sheet and the parts that describe it.
    [[nodiscard]] std::string File() const;

  private:
    void BeginRow();
    void AddCell(std::string_view Text);
    void EndRow();

    std::string Sheet; // the rows' XML
    std::size_t RowCount = 0;
    std::size_t Column = 0;
};

NADREVO_END_NAMESPACE
