#include "controls/search/deal_search.h"

#include "controls/inputs/caption.h"
#include "database/codes.h"
#include "functions/rights.h"
#include "platform/datawindow/datastore.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/messages.h"

#include <QCheckBox>

namespace {

uo_xpddlb* choice_of(const auto& fields) {
    QStringList labels;
    for (const auto& field : fields)
        labels << field.label;
    return new uo_xpddlb(labels, uo_xpddlb::pick_only);
}

} // namespace

DealSearch::DealSearch(Fields fields)
    : scope(named("ddlb_2",
                  new uo_xmxz(fields.scope_list, fields.any_scope ? uo_xmxz::with_blank : uo_xmxz::without_blank))),
      fields_(std::move(fields)), text_field_(named("ddlb_1", choice_of(fields_.texts))),
      date_field_(fields_.dates.size() > 1 ? named("ddlb_3", choice_of(fields_.dates)) : nullptr),
      text_(named("uo_2", new uo_xp_textbox)), first_day_(new uo_xp_editdatemask(QDate())),
      last_day_(new uo_xp_editdatemask(QDate())), cancelled_(named("cbx_1", new QCheckBox(fields_.cancelled))) {
    auto* dash = new Caption("—");
    auto* date_label = fields_.dates.size() == 1 ? new Caption(fields_.dates.front().label) : nullptr;
    // Where the window is too narrow for the bar on one line, it goes on onto more. Dates without a caption keep its
    // gap before them, at the end of the line before where they go onto one of their own.
    const LayoutItem no_caption = date_label ? LayoutItem(static_cast<QWidget*>(nullptr)) : LayoutItem(QString());
    Flow{Together{new Caption(fields_.scope_label), Grow{scope}}, Together{text_field_, Grow{text_}, no_caption},
         Together{date_label, date_field_, first_day_, dash, last_day_}, cancelled_}
        .fill(this);
    // Without dates of its own, the bar leaves their names to the window's.
    if (fields_.dates.empty()) {
        for (QWidget* dates :
             {static_cast<QWidget*>(first_day_), static_cast<QWidget*>(last_day_), static_cast<QWidget*>(dash)})
            dates->hide();
    } else {
        named("uo_4", first_day_);
        named("uo_5", last_day_);
    }
    cancelled_->setHidden(fields_.cancelled.isEmpty());
}

Sql DealSearch::visible() const {
    return "{} = 0"_sql(column("fdb_scbs")) && gs_sqxm(column("fds_xmbm")) &&
           equals_if_given(column(fields_.scope_column), scope->is_bm()) &&
           own_records(column("fds_xsybm"), column("fds_czybm"));
}

Sql DealSearch::condition() const {
    const Sql state = column(fields_.state);
    const TextField& text = fields_.texts.at(text_field_->currentIndex());

    Sql where = visible() &&
                (cancelled_->isChecked() ? "{} = ?"_sql(state, deal_state::cancelled)
                                         : "{} <> ?"_sql(state, deal_state::cancelled)) &&
                text.matches(text.column, text_->text().trimmed());
    if (!fields_.dates.empty())
        where = where && between_days(fields_.dates.at(date_field_ ? date_field_->currentIndex() : 0).column,
                                      first_day_->date(), last_day_->date());
    return where;
}

Sql ends_with(const Sql& column, const QString& typed) {
    return same_text("right({}, length(?))"_sql(column, typed), typed);
}

Sql room_ends_with(const Sql& unit, const QString& typed) {
    const Sql match = ends_with("tb_zl_fczlb_fds_fjh"_sql, typed);
    if (match.empty())
        return match;
    // Looking up the deals of this many rooms costs about what reading the deals of a project does.
    constexpr int most_rooms = 500;
    const Sql ending = ends_with_by_index("rooms.fds_fjh"_sql, typed);
    const Sql rooms = "select 1 from tb_zl_fczlb rooms where {} limit ?"_sql(ending, most_rooms + 1);
    if (sqlca.value("select count(*) from ({}) rooms_found"_sql(rooms)).integer() > most_rooms)
        return match;
    return match && "{} in (select rooms.fds_fcbm from tb_zl_fczlb rooms where {})"_sql(unit, ending);
}

void find_deals(DataStore& list, const Sql& condition) {
    list.retrieve_where(condition);
    // What was found is what the operator works in next: its list comes back into sight if it had yielded.
    if (auto* shown = dynamic_cast<QWidget*>(&list))
        layout_widgets::take_room(*shown);
    const int hidden = list.row_count(Buffer::filtered);
    set_status(hidden > 0
                   ? QString("另有 %1 条记录被筛选条件隐藏。单击“筛选”，不写条件而确定，即可全部显示。").arg(hidden)
                   : "");
}

void list_deal(DataStore& list, const Sql& that_deal) {
    DataStore stored(list.definition().name);
    if (stored.retrieve_where(that_deal) == 0)
        return;
    Fields fields;
    for (const ColumnDef& column : stored.definition().columns)
        fields.emplace_back(column.name, stored.get(column.name));
    const QString key = stored.definition().key.front();
    DataRow row = list.find(key, stored.get(key));
    // A row added to an empty list is current at once, so it comes with what it shows.
    if (row)
        row.set(fields);
    else
        row = list.insert_row(fields);
    row.set_status(Status::unchanged);
    list.set_current(row);
}
