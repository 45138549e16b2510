#include "framework/edit_cycle.h"

#include "functions/grids.h"
#include "functions/transact.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/popup.h"
#include "platform/runtime/window.h"
#include "platform/views/print/print.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

void beep(int times) {
    for (int i = 0; i < times; ++i)
        QApplication::beep();
}

} // namespace

EditManner EditManner::of_grid() {
    EditManner manner;
    manner.deleted = "删除数据：数据已经从库中删除掉。";
    manner.delete_failed = "存入失败，数据没有删除。";
    manner.delete_title = "删除记录";
    manner.refused = "此处数据错误，请重新输入。";
    return manner;
}

EditCycle::EditCycle(DataWindow& records, EditManner manner, Shown shown)
    : records_(records), manner_(std::move(manner)) {
    if (shown == Shown::typed_in)
        typed_.push_back(&records_);
}

void EditCycle::show_in(DataWindow& view, Shown shown) {
    // Both read the same columns; what one showed and the other lacked would be shown empty and never saved.
    for (const ColumnDef& column : view.definition().columns)
        if (column.compute.isEmpty() && !records_.has_column(column.name)) {
            warning("共享DataWindow的数据源可能不一致，请检查。", {}, "共享错误");
            throw Refusal();
        }
    other_ = &view;
    view.share_rows_of(records_);
    if (shown == Shown::typed_in)
        typed_.push_back(&view);
    view.before_row_change([this] { return may_move(); });
    records_.before_row_change([this] { return may_move(); });
    follow(records_, view);
    follow(view, records_);
}

void EditCycle::follow(DataWindow& leader, DataWindow& follower) {
    leader.on_row_changed([&leader, &follower] {
        if (follower.current_row() != leader.current_row())
            follower.set_current(leader.current_row());
    });
}

DataWindow& EditCycle::form() const {
    return other_ && std::ranges::find(typed_, other_) != typed_.end() ? *other_ : records_;
}

std::vector<DataWindow*> EditCycle::views() const {
    std::vector<DataWindow*> all{&records_};
    if (other_)
        all.push_back(other_);
    return all;
}

bool EditCycle::needs_saving() const {
    return std::ranges::any_of(views(),
                               [](const DataWindow* view) { return view->modified() || view->has_pending_text(); });
}

bool EditCycle::is_editing() const {
    return !typed_.empty() && !typed_.front()->is_read_only();
}

void EditCycle::refuse(const QString& text, int beeps) const {
    set_status(text);
    beep(beeps);
}

bool EditCycle::editing_or(const QString& refusal, int beeps) const {
    if (!is_editing())
        refuse(refusal, beeps);
    return is_editing();
}

bool EditCycle::save_first(const QString& failed) {
    if (!needs_saving() || try_save())
        return true;
    set_status(failed);
    return false;
}

bool EditCycle::may_add() {
    return !manner_.adding || !needs_saving() || settle(*manner_.adding);
}

void EditCycle::close_editing() {
    if (!save_first("关闭修改状态失败，因为有数据存盘未成功"))
        return;
    protect(true);
}

void EditCycle::copy_record(DataRow source) {
    if (!form().accept_text() || !may_move())
        return;
    // A copy is a record of its own from the start, so it waits to be saved even if nothing more is typed.
    const DataRow copied = records_.copy_row(source);
    records_.set_current(copied);
    form().focus_on({}, form().row(copied.number()));
}

bool EditCycle::delete_record(DataRow row) {
    if (!row || (row.status() != Status::fresh &&
                 !confirm(manner_.delete_question, manner_.delete_preset, manner_.delete_question_title)))
        return false;
    if (row.is_new() && !belongings_modified()) {
        records_.discard_row(row);
        return true;
    }
    const int place = row.number();
    // Rolled back, the rows are all put back, so the next save deletes nothing that was not asked for.
    try {
        transact(manner_.delete_failed, [&] {
            delete_belongings();
            records_.delete_row(row);
            records_.save();
        });
    } catch (const Refusal& refusal) {
        tell(refusal, manner_.delete_title);
        throw Refusal();
    }
    if (!manner_.deleted.isEmpty())
        set_status(manner_.deleted);
    move_to(place);
    follow_record();
    return true;
}

bool EditCycle::nothing_to_save() {
    if (!needs_saving() && manner_.saving.then == Saving::closes_editing)
        protect(true);
    if (needs_saving())
        return false;
    beep(manner_.beeps.nothing_to_save);
    return true;
}

void EditCycle::save() {
    if (!nothing_to_save())
        store();
}

void EditCycle::store() {
    require(form().accept_text(), manner_.refused);
    check_belongings();
    if (check_record)
        for (const DataRow row : records_.rows())
            if (row.status() != Status::unchanged && row.status() != Status::fresh)
                check_record(row);
    if (manner_.saving.check == Saving::checks_required)
        f_check_required(form());
    transact(
        manner_.save_failed,
        [this] {
            if (before_writing)
                before_writing();
            records_.save();
            write_belongings();
        },
        manner_.save_title);
    if (!manner_.saved.isEmpty())
        set_status(manner_.saved);
    beep(manner_.beeps.saved);
    if (listed_)
        list_again_on(records_.current());
    if (manner_.saving.then != Saving::keeps_editing)
        protect(true);
    if (after_saving)
        after_saving();
}

void EditCycle::list_again_on(DataRow saved) {
    const QStringList& columns = records_.definition().key;
    Values key;
    if (saved)
        for (const QString& column : columns)
            key.push_back(saved[column]);
    f_setwhere(records_, *listed_);
    // The rows come again from the first, and the record saved stays current, where the operator goes on from it.
    if (key.empty())
        return;
    if (const DataRow again = records_.find_if([&](DataRow row) {
            return std::ranges::equal(columns, key, {}, [&](const QString& column) { return row[column]; });
        }))
        records_.set_current(again);
}

bool EditCycle::try_save() {
    return guarded([this] { save(); }) && !needs_saving();
}

void EditCycle::refresh(const Sql& where) {
    const int row = records_.current_row();
    if (!may_read_again())
        return;
    f_setwhere(records_, where);
    move_to(row);
    follow_record();
}

void EditCycle::reselect() {
    const DataRow row = records_.current();
    if (!is_editing() || !needs_saving() || !row)
        return;
    if (row.is_new() || !records_.reread(row))
        return QApplication::beep();
    follow_record();
}

void EditCycle::query() {
    // The columns offered are those of the form, where there is one.
    istr_1.adw_result = &records_;
    istr_1.adw_column = &form();
    open_window("wroot_dw_query", istr_1);
    follow_record();
}

void EditCycle::print() {
    ::print(records_);
}

void EditCycle::move_to(int row) {
    if (records_.row_count() == 0 || !form().accept_text())
        return;
    const int target = std::clamp(row, 1, records_.row_count());
    if (target != records_.current_row() && !may_move())
        return;
    records_.set_current(target);
}

void EditCycle::revert() {
    for (DataWindow* view : views())
        view->revert();
}

bool EditCycle::settle(const SaveQuestion& question) {
    return settle_unsaved(
        question, [this] { return try_save(); }, [this] { revert(); });
}

bool EditCycle::settle_moving(const SaveQuestion& question) {
    const QScopedValueRollback guard(moving_, true);
    return settle(question);
}

bool EditCycle::may_read_again() {
    return !needs_saving() || settle({.text = "数据还没有存盘，刷新前是否存盘?", .title = "刷新数据"});
}

bool EditCycle::may_close() {
    return !needs_saving() || settle(manner_.closing);
}

bool EditCycle::may_leave(Unsaved declined) {
    return !needs_saving() || settle_unsaved(
                                  manner_.leaving.value_or(SaveQuestion{}), [this] { return try_save(); },
                                  [this, declined] {
                                      if (declined == Unsaved::dropped)
                                          revert();
                                  });
}

bool EditCycle::may_move() {
    if (moving_)
        return true;
    if (manner_.leaving) {
        const QScopedValueRollback guard(moving_, true);
        return may_leave();
    }
    return may_leave_record();
}

bool EditCycle::may_leave_record() {
    return !is_editing() || !needs_saving() || guarded([this] { f_check_required(form()); });
}

void EditCycle::list(const Sql& where) {
    listed_ = where;
    f_setwhere(records_, where);
}

void EditCycle::protect(bool on) {
    for (DataWindow* view : typed_)
        f_setdwprotect(*view, on);
}

EditTogether::EditTogether(DataWindow& records, EditManner manner, Adding adding, Shown shown)
    : EditCycle(records, std::move(manner), shown), adding_(adding) {}

void EditTogether::open_editing() {
    protect(false);
    form().setFocus();
}

DataRow EditTogether::add() {
    if (!may_add())
        return {};
    if (adding_ == Adding::saves_first && !save_first("增加数据失败。"))
        return {};
    if (!editing_or("增加数据前请先打开数据修改开关 ( Ctrl + E ) ", manner().beeps.adding) || !may_move())
        return {};
    const DataRow row = records().insert_row();
    // The form shows the new record, not the one before it.
    records().set_current(row);
    form().focus_on({}, form().row(row.number()));
    if (on_added)
        post(&records(), [this, row] {
            if (row)
                on_added(row);
        });
    return row;
}

void EditTogether::copy() {
    if (adding_ == Adding::saves_first && !save_first("拷加数据失败。"))
        return;
    if (!editing_or("拷加数据前请先打开数据修改开关 ( Ctrl + E ) ", manner().beeps.adding))
        return;
    if (const DataRow source = records().current())
        copy_record(source);
    else
        add();
}

bool EditTogether::remove() {
    return editing_or("删除数据前请先打开数据修改开关 ( Ctrl + E ) ", manner().beeps.deleting) &&
           delete_record(records().current());
}

void EditTogether::query() {
    if (may_read_again())
        EditCycle::query();
}

void EditTogether::store() {
    if (records().row_count() == 0) {
        beep(manner().beeps.no_records);
        throw Refusal();
    }
    EditCycle::store();
}

EditOneAtATime::EditOneAtATime(DataWindow& records, EditManner manner, Adding adding)
    : EditCycle(records, std::move(manner)), adding_(adding) {}

void EditOneAtATime::open_editing() {
    protect(false);
    form().setFocus();
}

DataRow EditOneAtATime::add() {
    if (!may_add())
        return {};
    open_editing();
    if (adding_ == Adding::in_place)
        records().reset();
    const DataRow row = records().insert_row();
    form().focus_on({}, row);
    return row;
}

void EditOneAtATime::copy() {
    if (!editing_or("拷加数据前请先打开数据修改开关 ( Ctrl + E ) ", manner().beeps.adding))
        return;
    if (const DataRow source = records().current())
        copy_record(source);
}

bool EditOneAtATime::remove() {
    return delete_record(records().current());
}

EditEachAlone::EditEachAlone(DataWindow& records, EditManner manner, Policy policy)
    : EditTogether(records, std::move(manner)), policy_(std::move(policy)) {}

void EditEachAlone::open_editing() {
    if (!records().current())
        return;
    protect(false);
    form().focus_on(policy_.first_column);
}

DataRow EditEachAlone::add() {
    if (policy_.added == Policy::added_after_saving)
        save();
    protect(false);
    const DataRow row = records().insert_row(new_record ? new_record() : Fields{});
    form().focus_on(policy_.first_column, row);
    return row;
}

void EditEachAlone::copy() {
    const DataRow current = records().current();
    if (!current) {
        add();
        return;
    }
    if (!form().accept_text())
        return;
    // A save reads the records again, so what is copied is taken out first.
    DataStore source(records().definition().name);
    source.copy_row(current);
    if (policy_.added == Policy::added_after_saving)
        save();
    protect(false);
    copy_record(source.row(1));
}

bool EditEachAlone::remove() {
    const DataRow row = records().current();
    if (!row || ((row.is_new() || policy_.asked == Policy::asked_of_every_record) &&
                 !confirm(manner().delete_question, manner().delete_preset)))
        return false;
    if (row.is_new()) {
        records().discard_row(row);
    } else {
        if (may_delete && !may_delete(row))
            return false;
        take_out(row);
        if (after_deleting)
            after_deleting();
    }
    beep(manner().beeps.removed);
    return true;
}

void EditEachAlone::take_out(DataRow row) {
    if (policy_.stored == Policy::retired)
        return retire(records(), row, manner().delete_failed, manner().delete_title);
    delete_alone(records(), row, manner().delete_failed, manner().delete_title);
}

void EditEachAlone::save() {
    require(form().accept_text(), manner().refused);
    EditTogether::save();
}
