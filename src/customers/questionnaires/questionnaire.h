#pragma once

#include <QString>

// The keys of a questionnaire's parts. Each is its parent's key and a serial one above the highest in use behind it,
// deleted ones included; call them inside the save's transaction. They refuse once the serials have run out.

// The business site, the server's date as yyyymmdd, and two digits.
QString wf_getztbm();
// The questionnaire and three digits.
QString wf_getwtbm(const QString& as_ztbm);
// The question and two digits.
QString wf_getdabm(const QString& as_wtbm);

// A question's kind of answer (fds_dalx).
namespace answer_kind {
inline constexpr const char* free_text = "0";
inline constexpr const char* single_choice = "1";
inline constexpr const char* multiple_choice = "2";
} // namespace answer_kind
