#pragma once

#include <QDate>

// The records of an Excel 97-2003 workbook stream (BIFF8): a type, a length and that many bytes, all little-endian.
namespace biff {

enum class Record : quint16 {
    formula = 0x0006,
    end = 0x000A,
    date_mode = 0x0022,
    password = 0x002F,
    font = 0x0031,
    continuation = 0x003C,
    book_window = 0x003D,
    pane = 0x0041,
    code_page = 0x0042,
    column = 0x007D,
    sheet = 0x0085,
    packed_numbers = 0x00BD,
    rich_text = 0x00D6,
    cell_format = 0x00E0,
    merged_cells = 0x00E5,
    shared_texts = 0x00FC,
    shared_text = 0x00FD,
    dimensions = 0x0200,
    number = 0x0203,
    text = 0x0204,
    flag_or_error = 0x0205,
    formula_text = 0x0207,
    sheet_window = 0x023E,
    packed_number = 0x027E,
    style = 0x0293,
    mask = 0x041E,
    begin = 0x0809,
};

inline constexpr quint16 version = 0x0600;
inline constexpr int longest_record = 8224;
inline constexpr int max_rows = 65536;
inline constexpr int max_columns = 256;
inline constexpr char stream_name[] = "Workbook";

// A date is a count of days from here, rightly so from March 1900 on.
inline const QDate day_zero(1899, 12, 30);
inline constexpr int seconds_per_day = 24 * 60 * 60;

} // namespace biff
