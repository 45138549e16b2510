#include "platform/datawindow/store_state.h"

#include "platform/core/text.h"

// Finds now the faults of a definition that would otherwise show only when its window is used.

namespace {

void check_rules(const DataStore& store, StoreState& s) {
    const Definition& d = s.definition;
    QStringList rules{d.filter, d.offer, d.graph.category, d.graph.value, d.graph.series};
    QStringList texts{d.title};
    rules << d.crosstab.rows << d.crosstab.columns << d.crosstab.values;
    for (const ColumnDef& column : d.columns) {
        rules << column.protect << column.visible << column.colour << column.background << column.border << column.bold
              << column.mask_by;
        store.total(column.name);
        if (!column.repeats_by.isEmpty())
            s.index_of(column.repeats_by);
    }
    for (const FormRow& row : d.layout) {
        for (const FormItem& item : row.items) {
            rules << item.visible;
            texts << item.text;
            if (item.kind == FormItem::Kind::field)
                s.index_of(item.name);
        }
    }
    for (const auto* band : {&d.header, &d.footer}) {
        for (const QStringList& line : *band)
            texts << line;
    }
    for (const GroupDef& group : d.groups) {
        rules << group.by;
        texts << group.header << group.trailer;
    }
    for (const PageObject& object : d.objects) {
        rules << object.visible << object.colour << object.background << object.border;
        if (object.kind == PageObject::Kind::column)
            s.index_of(object.content);
        else
            (object.kind == PageObject::Kind::compute ? rules : texts) << object.content;
    }
    for (const QString& rule : rules)
        s.rule(rule);
    for (const QString& text : texts)
        store.fill_in(text);
    s.sort_keys(d.sort);
}

void check_source(const StoreState& s) {
    const Definition& d = s.definition;
    if (const Sql select = s.select_for({}); !select.empty())
        as_trusted_as(d, [&] { sqlca.rows(s.list_condition.empty() ? select : select.narrowed(s.list_condition)); });
    else if (!s.list_condition.empty())
        throw Error(QString("%1 没有可加条件的查询语句。").arg(excerpt(d.name)));
    if (!d.source.isEmpty() && !find_source(d.source))
        throw Error(QString("没有名为 %1 的数据源。").arg(excerpt(d.source)));
}

void check_update(const StoreState& s) {
    const std::vector<int> key = s.key_columns();
    const SchemaTable* table = Schema::instance().table(s.definition.update);
    if (!table)
        return;
    if (s.definition.key.isEmpty() && !table->key.isEmpty())
        throw Error(QString("缺少主键列 %1。").arg(table->key.join("、")));
    if (key.empty() || std::ranges::any_of(key, [&](int column) { return !s.plans[column].stored; }))
        throw Error(QString("主键不属于表 %1。").arg(table->name));
}

} // namespace

void DataStore::check() const {
    StoreState& s = *state_;
    try {
        check_rules(*this, s);
        check_source(s);
        check_update(s);
        s.new_row({});
        for (const QString& name : {definition().code, definition().display}) {
            if (!name.isEmpty())
                s.index_of(name);
        }
        for (int i = 0; i < std::ssize(s.plans); ++i) {
            if (definition().columns[i].list.isEmpty())
                continue;
            s.code_and_display(i);
            check_source(*s.list_of(i).store->state_);
        }
    } catch (const Error& error) {
        throw Error(QString("数据窗口 %1：%2").arg(excerpt(definition().name), error.text()));
    }
}
