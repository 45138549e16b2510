#include "framework/adhoc_query/wroot_query.h"

#include "functions/configuration.h"
#include "functions/export_import.h"
#include "platform/core/mask.h"
#include "platform/db/schema.h"
#include "platform/runtime/popup.h"
#include "platform/views/print/print.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

namespace {

const QString chosen_key = "SelectedRow";

// The projects that the operator may see, in each of `tables` that has them.
Sql granted_in(const QStringList& tables) {
    Sql granted;
    for (const QString& table : tables)
        if (const SchemaTable* known = Schema::instance().table(table); known && known->column(u"fds_xmbm"))
            granted = granted && gs_sqxm(Sql::column(table + ".fds_xmbm"));
    return granted;
}

QString found_text(int count) {
    return "共查询到" + QString::number(count) + "条记录";
}

} // namespace

wroot_query::wroot_query(WindowTraits traits, Offer offer)
    : wroot_sheet((traits.title = traits.title.isEmpty() ? default_title : traits.title, traits)),
      dw_tab(named("dw_tab", new QTabWidget)), found_(named("st_found", new QLabel(found_text(0)))) {
    query_.offered = std::move(offer.columns);
    query_.default_tables = offer.default_tables;
    query_.joins = parse_joins(offer.joins);

    dw_column->set_definition({.columns = {{.name = "hz", .type = Type::text, .label = "请选择待显示列"}}});
    for (const QueryColumn& column : query_.offered)
        dw_column->insert_row({{"hz", column.caption}});
    dw_column->set_header_sort(false);
    dw_column->set_multiple_selection(true);
    dw_column->installEventFilter(this);
    dw_column->on_click([this](DataRow row, const QString&) { toggle(row.number()); });
    dw_column->on_right_click([this](DataRow, const QString&) {
        pop_up({{"&A.选择所有列", [this] { choose_all(true); }},
                {"&D.去掉所有列", [this] { choose_all(false); }},
                {"&N.返回", [] {}}});
        changed();
    });

    dw_sort1->set_definition({.columns = {{.name = "col_name", .type = Type::text, .label = "待选的排序列"}}});
    dw_sort2->set_definition({.columns = {{.name = "sortcol", .type = Type::text, .label = "当前排序列"},
                                          {.name = "sortype",
                                           .type = Type::number,
                                           .initial = 1,
                                           .label = "升序/降序",
                                           .check = std::pair<Value, Value>(1, 0)}}});
    for (DataWindow* list : {dw_sort1, dw_sort2})
        list->set_header_sort(false);
    dw_sort2->set_read_only(false);
    dw_sort2->edit_only({"sortype"});
    dw_sort2->after_change("sortype", [this](DataRow) { wf_sort(); });
    // A column is dragged onto the sort list to order by it, and back to stop. The row being dragged is the one
    // highlighted, and a press on one list clears the other's, so a release on the list it came from does nothing.
    for (DataWindow* list : {dw_sort1, dw_sort2})
        list->set_multiple_selection(true);
    dw_sort1->on_click([this](DataRow row, const QString&) {
        dw_sort1->drag();
        dw_sort2->select_rows({});
        dw_sort1->select_rows({row});
    });
    dw_sort1->on_click_beside([this] {
        dw_sort1->drag();
        dw_sort2->select_rows({});
    });
    dw_sort2->on_click([this](DataRow row, const QString& column) {
        dw_sort1->select_rows({});
        dw_sort2->select_rows({});
        if (column == "sortcol") {
            dw_sort2->drag();
            dw_sort2->select_rows({row});
        }
    });
    dw_sort2->on_drop([this] {
        const std::vector<DataRow> dragged = dw_sort1->selected_rows();
        dw_sort1->select_rows({});
        if (dragged.empty())
            return;
        if (!dw_sort2->find("sortcol", dragged.front()["col_name"]))
            dw_sort2->insert_row({{"sortcol", dragged.front()["col_name"]}});
        wf_sort();
    });
    dw_sort1->on_drop([this] {
        const std::vector<DataRow> dragged = dw_sort2->selected_rows();
        dw_sort2->select_rows({});
        if (dragged.empty())
            return;
        dw_sort2->discard_row(dragged.front());
        wf_sort();
    });
    dw_result->set_read_only(true);

    dw_where->on_edited([this] { changed(); });
    dw_where->on_right_click([this](DataRow, const QString&) { changed(); });

    cb_print->setEnabled(false);
    const Column buttons{cb_exec, cb_print, cb_export, button("cb_exit", "&F.返回", [this] { close(); }), stretch};
    lay_out(SplitDown{
        {Split{{dw_column, 1}, {Column{found_, Grow{dw_result}}, 3}}, 3},
        {Row{Grow{Tabs(dw_tab, {{"查询条件", dw_where}, {"排列顺序", Row{dw_sort1, dw_sort2}}})}, buttons}, 2}});
}

// Keeps which columns are chosen, the conditions, and how wide the result shows its columns.
void wroot_query::closing() {
    keep_for_next_opening([this] {
        QStringList chosen;
        for (const QString& caption : query_.shown)
            if (const DataRow row = dw_column->find("hz", caption))
                chosen << QString::number(row.number());
        std::ranges::sort(chosen, {}, [](const QString& number) { return number.toInt(); });
        write_profile_string(windowTitle(), chosen_key, chosen.join(u','));
        for (const ColumnDef& column : dw_result->definition().columns)
            if (column.width > 0)
                write_profile_string(windowTitle(), column.label, QString::number(column.width));
        dw_where->keep_conditions();
    });
}

void wroot_query::open() {
    std::vector<FilterField> fields;
    for (const QueryColumn& column : query_.offered)
        fields.push_back(query_field(column));
    dw_where->set_offer(std::move(fields), windowTitle(),
                        [this](const FilterField& field) { return existing_values(field); });
    QString chosen = profile_string(windowTitle(), chosen_key);
    if (chosen.isNull())
        chosen = "1";
    for (const QString& number : chosen.split(u',', Qt::SkipEmptyParts))
        toggle(number.toInt());
    cb_exec->setEnabled(true);
}

bool wroot_query::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dw_column && event->type() == QEvent::Enter)
        set_status("此时按鼠标右键可选择/去掉所有显示列");
    else if (watched == dw_column && event->type() == QEvent::Leave)
        set_status("准备好");
    return wroot_sheet::eventFilter(watched, event);
}

void wroot_query::toggle(int number) {
    if (number < 1)
        return;
    changed();
    const DataRow row = dw_column->row(number);
    if (!row)
        return;
    const QString caption = row["hz"].text();
    if (query_.shown.removeOne(caption)) {
        if (const DataRow listed = dw_sort1->find("col_name", caption))
            dw_sort1->discard_row(listed);
        if (const DataRow sorted = dw_sort2->find("sortcol", caption)) {
            dw_sort2->discard_row(sorted);
            wf_sort();
        }
    } else {
        query_.shown << caption;
        dw_sort1->insert_row({{"col_name", caption}});
    }
    std::vector<DataRow> selected;
    for (const QString& shown : query_.shown)
        selected.push_back(dw_column->find("hz", shown));
    dw_column->select_rows(selected);
}

void wroot_query::choose_all(bool shown) {
    for (const DataRow row : dw_column->rows())
        if (query_.shown.contains(row["hz"].text()) != shown)
            toggle(row.number());
}

void wroot_query::changed() {
    cb_exec->setEnabled(true);
}

// Orders what is shown at once, and what the next run reads.
void wroot_query::wf_sort() {
    query_.sorts.clear();
    QStringList order;
    for (const DataRow row : dw_sort2->rows()) {
        const QuerySort sort{row["sortcol"].text(), row["sortype"] == 0};
        query_.sorts.push_back(sort);
        const auto& columns = dw_result->definition().columns;
        const auto shown = std::ranges::find(columns, sort.caption, &ColumnDef::label);
        if (shown != columns.end())
            order << shown->name + (sort.descending ? " desc" : " asc");
    }
    dw_result->set_sort(order.join(", "));
}

namespace {

// Only a statement that names what the database does not know, or that it cannot read, is a 语法错误; whatever else
// failed is told as it is. Either way the reason stands below.
Refusal refusal_of_query(const Error& error) {
    if (const auto* refused = dynamic_cast<const Refusal*>(&error))
        return *refused;
    const auto* failed = dynamic_cast<const DatabaseError*>(&error);
    if (failed && !failed->as_written)
        return refusal_for(*failed);
    Refusal refusal("当前查询本模块不支持，请修改查询条件。\r\n\r\n需要此功能者，请直接与开发商联系。", error.reason());
    refusal.title = "语法错误";
    return refusal;
}

} // namespace

void wroot_query::execute() {
    cb_exec->setEnabled(false);
    if (query_.shown.isEmpty()) {
        dw_result->set_definition(Definition{});
        found_->setText(found_text(0));
        cb_print->setEnabled(false);
        set_status("请选择显示列");
        QApplication::beep();
        return;
    }
    // A condition that is refused stops the query, and is shown to be mended.
    const std::optional<RowConditions> conditions =
        dw_where->accept_text() ? sound_conditions(*dw_where) : std::nullopt;
    if (!conditions) {
        cb_exec->setEnabled(true);
        return;
    }
    query_.conditions = *conditions;

    Definition result{.name = "d_query_result", .untrusted = true};
    for (int n = 1; const QString& caption : query_.shown) {
        const FilterField field = query_field(*query_.column(caption));
        result.columns.push_back({.name = shown_name(n++),
                                  .type = field.type,
                                  .places = field.places,
                                  .label = caption,
                                  .width = profile_string(windowTitle(), caption).toDouble(),
                                  .mask = field.type == Type::datetime ? "yyyy.mm.dd" : QString(),
                                  .read_only = true});
    }
    try {
        dw_result->set_definition(std::move(result));
        dw_result->retrieve_from(query_.select(granted_in(query_.tables())));
    } catch (const Error& error) {
        dw_result->reset();
        cb_print->setEnabled(false);
        throw refusal_of_query(error);
    }
    wf_sort();
    found_->setText(found_text(dw_result->row_count()));
    cb_print->setEnabled(dw_result->row_count() > 0);
}

void wroot_query::print_result() {
    if (dw_result->row_count() < 1)
        return QApplication::beep();
    print(*dw_result);
}

void wroot_query::export_result() {
    if (dw_result->row_count() < 1)
        return QApplication::beep();
    f_export(*dw_result);
}

QStringList wroot_query::existing_values(const FilterField& field) const {
    const QString table = field.name.section(u'.', 0, 0);
    QStringList texts;
    try {
        const Sql granted = granted_in({table});
        const Sql select = Sql::from_source("select distinct") + Sql::column(field.name) + "from"_sql +
                           Sql::table(table) + (granted.empty() ? Sql() : "where"_sql + granted) + "order by 1"_sql;
        sqlca.read_only([&] {
            for (const Record& record : sqlca.rows(select))
                if (const Value& value = record[0]; !value.is_blank())
                    texts << (field.type == Type::datetime ? format(value, u"yyyy-mm-dd") : value.text());
        });
    } catch (const Error& error) {
        // Nothing is offered, and the condition keeps what it holds.
        throw refusal_of_query(error);
    }
    texts.removeDuplicates();
    return texts;
}
