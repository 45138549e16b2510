#include "property/units/unit_sheet.h"

#include "functions/export_import.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/core/typed.h"
#include "platform/runtime/progress.h"
#include "platform/views/cell_style.h"
#include "platform/views/grid/hint.h"
#include "property/generation/unit_range.h"
#include "property/generation/w_zl_lrdgz.h"
#include "property/prices/prices.h"
#include "property/units/numbering.h"
#include "system/dictionary/dictionary.h"

#include <QScopedValueRollback>

namespace {

// A grid that reports once an action has changed it, even another window's action.
class WatchedGrid final : public DataWindow {
public:
    WatchedGrid(const QString& definition, QWidget* parent, std::function<void()> on_change)
        : DataWindow(definition, parent), on_change_(std::move(on_change)) {}

private:
    void changed(Change change, int row) override {
        DataWindow::changed(change, row);
        if (!std::exchange(report_due_, true))
            post(this, [this] {
                report_due_ = false;
                on_change_();
            });
    }

    std::function<void()> on_change_;
    bool report_due_ = false;
};

bool is_typed(const ColumnDef& column) {
    return !column.label.isEmpty() && !column.read_only && column.compute.isEmpty();
}

// A dictionary entry goes by its name; any other text stands for itself.
Value code_named(DataStore& store, const ColumnDef& column, const QString& text) {
    return column.list == "ddw_sjzd" ? store.list(column.name).find("fds_sjmc", text)["fds_zdbm"].or_else(text) : text;
}

} // namespace

// A project's room numbers: those that its stored units hold, read once, and those of the grid's rows that are not
// deleted, kept up to date as the import changes them.
class UnitSheet::RoomsInUse {
public:
    // `each` is called for each unit as it is listed.
    explicit RoomsInUse(const DataStore& units, const std::function<void()>& each = {}) {
        for (const DataRow unit : units.rows()) {
            if (!unit["fdb_scbs"].flag())
                listed_.insert(key_of(unit), unit);
            if (each)
                each();
        }
    }

    // As wf_pdfh has it.
    bool taken(DataRow unit, const QString& room) {
        const Key key{unit["fds_xmbm"].text(), room};
        read_stored(key.first);
        const QString code = unit["fds_fcbm"].text();
        for (auto held = stored_.constFind(key); held != stored_.cend() && held.key() == key; ++held)
            if (*held != code)
                return true;
        for (auto held = listed_.constFind(key); held != listed_.cend() && held.key() == key; ++held)
            if (*held != unit)
                return true;
        return false;
    }

    // Call with what the unit's key was before its line was entered; a new unit has none.
    void moved(DataRow unit, const std::optional<std::pair<QString, QString>>& before) {
        if (before)
            listed_.remove(*before, unit);
        listed_.insert(key_of(unit), unit);
    }

    static std::pair<QString, QString> key_of(DataRow unit) {
        return {unit["fds_xmbm"].text(), unit["fds_fjh"].text()};
    }

private:
    using Key = std::pair<QString, QString>;

    void read_stored(const QString& project) {
        if (!std::exchange(read_[project], true))
            for (const Record& unit : sqlca.rows(
                     "select fds_fjh, fds_fcbm from tb_zl_fczlb where fds_xmbm = ? and fdb_scbs = 0"_sql(project)))
                stored_.insert({project, unit["fds_fjh"].text()}, unit["fds_fcbm"].text());
    }

    QHash<QString, bool> read_;
    QMultiHash<Key, QString> stored_;
    QMultiHash<Key, DataRow> listed_;
};

UnitSheet::UnitSheet(WindowTraits traits, const QString& definition)
    : wroot_sheet(std::move(traits)),
      units(named("dw_1", new WatchedGrid(definition, this, [this] { follow_units(); }))) {
    hint_when_empty(*units, "在左边选择一栋大楼，或者查找房间。");
    edits({units}, "要先保存数据吗？", Answer::no);
    use_dictionary(*units);
    units->on_edited([this] { follow_units(); });
    for (const ColumnDef& column : std::vector(units->definition().columns))
        if (is_typed(column))
            units->after_change(column.name, [this, name = column.name](DataRow unit) {
                UnitSettings fresh;
                itemchanged(unit, name, batch_settings_ ? *batch_settings_ : fresh);
            });

    tree->may_leave = [this] { return !has_changes() || trigger("ue_action_save"); };
    tree->ue_selectdl = [this] { list("fds_dlbm = ? and fds_wylx = ?"_sql(tree->is_fds_dlbm(), tree->is_fds_wylx())); };
    room_->fit_characters(16);
    when(room_, &QLineEdit::returnPressed, [this] { find_rooms(); });
}

void UnitSheet::lay_out_units(const LayoutItem& buttons, const LayoutItem& footer) {
    const Row tools{"房间查找：",
                    room_,
                    button("cb_3", "查找(&F)", [this] { find_rooms(); }),
                    named("cb_2", new uo_c_basebutton("范围选择", "Find.ico", [this] { choose_range(); })),
                    stretch,
                    buttons};
    lay_out(Split{{tree, 1}, {Column{tools, Grow{units}, footer}, 5}});
    follow_units();
}

void UnitSheet::follow_units() {
    if (toolbar())
        toolbar()->of_toolsetenabled("SAVE", has_changes());
}

void UnitSheet::list(const Sql& condition) {
    if (may_leave()) {
        listed_ = "tb_zl_fczlb.fdb_scbs = 0"_sql && condition;
        show_units(*listed_);
    }
}

void UnitSheet::list_again() {
    if (!listed_)
        return;
    const Value unit = units->current() ? units->get("fds_fcbm") : Value();
    show_units(*listed_);
    if (const DataRow same = units->find_if([&](DataRow row) { return row["fds_fcbm"] == unit; }))
        units->set_current(same);
}

void UnitSheet::choose_range() {
    if (const auto range = choose_unit_range())
        list("tb_zl_fczlb.fds_fcbm in ({})"_sql(*range));
}

void UnitSheet::find_rooms() {
    const Sql matches = "upper(fds_fjh) like upper(?)"_sql('%' + room_->text() + '%');
    list((room_->text().isEmpty() ? Sql() : matches) && gs_sqxm("tb_zl_fczlb.fds_xmbm"_sql));
}

bool UnitSheet::wf_pdfh(DataRow unit, const QString& as_fjh) const {
    if (rooms_in_use_)
        return !rooms_in_use_->taken(unit, as_fjh);
    return !is_room_number_taken(unit, as_fjh) && !units->find_if([&](DataRow other) {
        return other["fds_fjh"].text() == as_fjh && other != unit && other["fds_xmbm"] == unit["fds_xmbm"] &&
               !other["fdb_scbs"].flag();
    });
}

void UnitSheet::ue_rowcopy(const QString& as_fcbm) {
    // The list may have been read again meanwhile, with it.
    if (const DataRow listed = units->find("fds_fcbm", as_fcbm))
        return units->set_current(listed);
    DataStore stored(units->definition());
    if (f_setwhere(stored, "tb_zl_fczlb.fds_fcbm = ?"_sql(as_fcbm)) > 0)
        units->set_current(units->move_row(stored.row(1)));
}

void UnitSheet::ue_action_openedit() {
    set_editing(true);
    units->focus_on();
}

void UnitSheet::write_units() {
    save_units(*units);
}

void UnitSheet::save_changes() {
    accept_edits();
    if (!has_changes())
        return;
    // As the grid refuses a room number on file as it is typed, for one that another desk has given a unit since.
    tell_taken_key_as("zl_fczlb_room_once", [] { throw Refusal("该房间号已经存在，请检查！"); });
    transact("保存失败！", [this] { write_units(); });
    // The rows may have been handed over by another window, and the tree, the range or the search still names its own.
    list_again();
}

void UnitSheet::ue_action_save() {
    save_changes();
}

// Nothing is written: the transaction is what takes the grid back after a refusal.
void UnitSheet::as_one_change(const std::function<void()>& work) {
    UnitSettings settings;
    const QScopedValueRollback in_batch(batch_settings_, &settings);
    sqlca.transaction(work);
}

void UnitSheet::change_all(const std::function<void(DataRow)>& change) {
    as_one_change([&] {
        Progress progress("正在批量录入……", units->row_count());
        for (const DataRow unit : units->rows()) {
            if (!unit["fdb_scbs"].flag())
                change(unit);
            progress.step();
        }
    });
}

void UnitSheet::allow_batch_entry() {
    units->on_double_click([this](DataRow unit, const QString& column) {
        if (!unit || column.isEmpty() || !is_editing() || !is_typed(*units->definition().column(column)))
            return;
        accept_edits();
        fill_column(unit, column);
    });
}

void UnitSheet::fill_column(DataRow clicked, const QString& name) {
    const ColumnDef column = *units->definition().column(name);
    const bool is_number = column.type == Type::number;
    ValueRequest asked{.label = column.label,
                       .initial = is_number ? clicked[name].text() : clicked.shown(name),
                       .asks = TypedText{is_number ? 0 : column.length}};
    // The register's layouts are picked from the dictionary.
    if (name == "fds_txbm")
        asked.asks = DictionaryLayout{};
    const Value answer = open_window("w_zl_lrdgz", asked);
    if (answer.is_null())
        return;
    // As typing it into a cell is refused.
    require_places(answer.text(), column.type, column.places, column.label);
    const Value value = is_number && answer.is_blank() ? Value(0) : code_named(*units, column, answer.text());
    change_all([&](DataRow unit) {
        if (is_protected(*units, column, unit))
            return;
        const Value before = unit[name];
        unit.enter(name, value);
        if (unit[name] == before) // what depends on it may be out of step all the same
            itemchanged(unit, name, *batch_settings_);
    });
}

// Files keep the designed order of the columns, wherever the operator has dragged them.
Definition UnitSheet::file_layout() const {
    Definition layout = units->definition();
    const std::vector<ColumnDef>& designed = ::definition(layout.name).columns;
    std::ranges::stable_sort(layout.columns, {}, [&](const ColumnDef& column) {
        return std::ranges::find(designed, column.name, &ColumnDef::name) - designed.begin();
    });
    return layout;
}

void UnitSheet::ue_action_export() {
    accept_edits();
    DataStore listed(file_layout());
    listed.share_rows_of(*units);
    f_export(listed);
}

void UnitSheet::ue_action_import() {
    accept_edits();
    const Definition layout = file_layout();
    Definition file_columns;
    QStringList headings;
    for (const int index : shown_columns(layout)) {
        const ColumnDef& column = layout.columns[index];
        headings << column.label;
        file_columns.columns.push_back(is_typed(column) ? column : ColumnDef{.name = column.name, .type = Type::text});
        ColumnDef& plain = file_columns.columns.back();
        plain.total = plain.protect = plain.colour = {};
        plain.initial = null;
    }
    DataStore file(file_columns);
    ImportProgress progress;
    if (f_import(file, headings, nullptr, &progress) <= 0)
        return;

    // The bar goes over the units listed as they are looked up, twice, and then over the file's lines.
    progress.enter(2 * qsizetype(units->row_count()) + file.row_count());
    QMultiHash<QString, DataRow> listed;
    for (const DataRow unit : units->rows()) {
        if (!unit["fdb_scbs"].flag())
            listed.insert(unit["fds_fjh"].text(), unit);
        progress.step();
    }
    QSet<QString> rooms;
    as_one_change([&] {
        rooms.clear();
        RoomsInUse in_use(*units, [&] { progress.step(); });
        const QScopedValueRollback checking(rooms_in_use_, &in_use);
        for (const DataRow line : file.rows()) {
            progress.step();
            if (file.value_at(line.number(), 0).text() == "合计")
                continue;
            const QString room = line["fds_fjh"].text().trimmed();
            try {
                require(!room.isEmpty(), "房间号必须输入，请检查！");
                require(!rooms.contains(room) && listed.count(room) <= 1, "房间号输入重复，请检查！");
                rooms << room;
                const bool is_listed = listed.contains(room);
                const DataRow unit = is_listed ? listed.value(room) : add_imported_unit(room);
                const auto before = is_listed ? std::optional(RoomsInUse::key_of(unit)) : std::nullopt;
                import_line(line, unit);
                in_use.moved(unit, before);
            } catch (const Refusal& refusal) {
                throw Refusal(refusal.text(), QString("第 %1 条记录（房间号：%2）有误，文件中的数据均未导入。")
                                                  .arg(QString::number(line.number()), excerpt(room)));
            }
        }
    });
    progress.hide();
    message(QString("已导入 %1 套房间，请核对后保存。").arg(rooms.size()));
}

void UnitSheet::import_line(DataRow line, DataRow unit) {
    // First what differs, or the file's old total would undo its new unit price.
    Fields entries;
    for (const ColumnDef& column : ::definition(units->definition().name).columns)
        if (is_typed(column) && !line[column.name].is_blank() && line[column.name] != unit[column.name])
            entries.emplace_back(column.name, line[column.name]);
    for (const auto& [column, value] : entries)
        unit.enter(column, value);
    check_imported_unit(unit);
}

DataRow UnitSheet::add_imported_unit(const QString&) {
    throw Refusal("列表中没有该房间，请先查找要导入的房间！");
}
