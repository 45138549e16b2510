#include "functions/periods.h"

#include "platform/core/typed.h"

void require_in_order(DataWindow& view, const QString& first, const QString& last, DataRow row) {
    if (!row)
        row = view.current();
    try {
        require_in_order(row[first], row[last], view.definition().column(first)->label,
                         view.definition().column(last)->label);
    } catch (const Refusal&) {
        view.focus_on(last, row);
        throw;
    }
}
