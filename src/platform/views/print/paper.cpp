#include "platform/views/print/paper.h"

#include "platform/runtime/printers.h"

#include <QPageSize>

namespace {

constexpr int last_code = 41;

QSizeF upright(QSizeF size) {
    return size.width() > size.height() ? size.transposed() : size;
}

} // namespace

QSizeF paper_size(int code) {
    // Qt takes these numbers for other papers of the same names.
    static const std::map<int, QSizeF> own{
        {12, {250, 354}}, {14, {215.9, 330.2}}, {24, {431.8, 558.8}}, {25, {558.8, 863.6}}, {26, {863.6, 1117.6}}};
    if (own.contains(code))
        return own.at(code);
    const QPageSize::PageSizeId id = code >= 1 && code <= last_code ? QPageSize::id(code) : QPageSize::Custom;
    if (id != QPageSize::Custom)
        return upright(QPageSize::size(id, QPageSize::Millimeter));
    const QPageSize usual = printers().default_paper;
    return usual.isValid() ? upright(usual.size(QPageSize::Millimeter)) : Paper().size;
}

int paper_code(const Paper& paper) {
    for (int code = 1; code <= last_code; ++code) {
        const QSizeF difference = paper_size(code) - paper.size;
        if (std::abs(difference.width()) < 0.5 && std::abs(difference.height()) < 0.5)
            return code;
    }
    return 0;
}

Paper with_codes(Paper paper, int size_code, int orientation_code) {
    paper.size = paper_size(size_code);
    paper.landscape = orientation_code == orientation::landscape;
    return paper;
}

QSizeF sheet_size(const Paper& paper) {
    return paper.landscape ? paper.size.transposed() : paper.size;
}
