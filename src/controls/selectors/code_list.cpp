#include "controls/selectors/code_list.h"

#include "platform/datawindow/datastore.h"

uo_xmxz::uo_xmxz(QString is_datawindow, Blank blank)
    : uo_xpddlb({}, pick_only), is_datawindow_(std::move(is_datawindow)), blank_(blank) {}

void uo_xmxz::fill(const Sql& is_where, const Values& arguments) {
    DataStore rows(is_datawindow_);
    const Definition& list = rows.definition();
    rows.set_filter(list.offer);
    rows.retrieve_where(is_where, arguments);

    const QString picked = is_bm();
    clear();
    for (const DataRow row : rows.rows())
        addItem(row[list.display].text(), row[list.code].text());
    if (blank_ == with_blank)
        addItem({}, QString(""));
    const int index = findData(picked);
    setCurrentIndex(index >= 0 ? index : blank_ == with_blank ? count() - 1 : 0);
}

void uo_xmxz::pick(const QString& code) {
    setCurrentIndex(code.isEmpty() ? 0 : std::max(findData(code), 0));
}
