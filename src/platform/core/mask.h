#pragma once

#include "platform/core/value.h"

// Display masks. Numbers: "#,##0.00", "###000", "0.00%", with quoted or literal text around, and sections for
// "positive;negative;zero;null". Dates: "yyyy-mm-dd hh:mm:ss", "yyyy年m月d日". "" and "[general]" show the value as it
// is.
QString format(const Value& value, QStringView mask);
// An amount as the grids show money: "355,320.00", "-1,000.50".
QString money_text(const Value& amount);

// `mask` as a spreadsheet spells it; empty when it has no places for a value of `type`.
QString spreadsheet_mask(QStringView mask, Type type);

// What an operator typed, read as `type`: "1,234.5", "20240301", "2024-3-1". Blank is null for a number or a date.
// Nothing when the text is not such a value.
std::optional<Value> parse_typed(QStringView typed, Type type);
