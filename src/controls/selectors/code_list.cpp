#include "controls/selectors/code_list.h"

#include "platform/datawindow/datastore.h"

#include <QStandardItemModel>

uo_xmxz::uo_xmxz(QString is_datawindow, Blank blank)
    : uo_xpddlb({}, pick_only), is_datawindow_(std::move(is_datawindow)), blank_(blank) {}

void uo_xmxz::fill(const Sql& is_where, const Values& arguments) {
    DataStore rows(is_datawindow_);
    const Definition& list = rows.definition();
    rows.set_filter(list.offer);
    rows.retrieve_where(is_where, arguments);

    const QString picked = is_bm();
    clear();
    // The items go in together, as addItem would make them: the list measures itself and follows its rows once rather
    // than after each item.
    QList<QStandardItem*> items;
    const auto item = [](const QString& name, const QString& code) {
        auto* made = new QStandardItem(name);
        made->setData(code, Qt::UserRole);
        return made;
    };
    for (const DataRow row : rows.rows())
        items << item(row[list.display].text(), row[list.code].text());
    if (blank_ == with_blank)
        items << item({}, "");
    qobject_cast<QStandardItemModel*>(model())->invisibleRootItem()->appendRows(items);
    const int index = findData(picked);
    setCurrentIndex(index >= 0 ? index : blank_ == with_blank ? count() - 1 : 0);
}

void uo_xmxz::pick(const QString& code) {
    setCurrentIndex(code.isEmpty() ? 0 : std::max(findData(code), 0));
}
