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

EditManner EditManner::of_grid() {
    EditManner manner;
    manner.deleted = "删除数据：数据已经从库中删除掉。";
    manner.delete_failed = "存入失败，数据没有删除。";
    manner.delete_title = "删除记录";
    manner.refused = "此处数据错误，请重新输入。";
    manner.add_failed = manner.copy_failed = {};
    return manner;
}

EditCycle::EditCycle(DataWindow& records, EditManner manner, bool typed_in)
    : records_(records), manner_(std::move(manner)) {
    if (typed_in)
        typed_.push_back(&records_);
}

void EditCycle::show_in(DataWindow& view, bool typed_in) {
    // Both read the same columns; what one showed and the other lacked would be shown empty and never saved.
    for (const ColumnDef& column : view.definition().columns)
        if (column.compute.isEmpty() && !records_.has_column(column.name)) {
            warning("共享DataWindow的数据源可能不一致，请检查。", {}, "共享错误");
            throw Refusal();
        }
    other_ = &view;
    view.share_rows_of(records_);
    if (typed_in)
        typed_.push_back(&view);
    view.before_row_change([this] { return may_move(); });
    if (!children_)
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

void EditCycle::keep_children(DataWindow& children, const QString& key) {
    children_ = &children;
    key_ = key;
    typed_.push_back(&children);
    records_.before_row_change([this] { return may_move(); });
    records_.on_row_changed([this] { read_children(); });
    // Rows of the record are added and taken away one by one while the edit switch is open.
    children.on_right_click([this, &children](DataRow, const QString&) {
        if (!is_editing())
            return;
        pop_up({{"&A.插入一行", [&children] { children.focus_on({}, children.insert_row()); }},
                {"&D.删除一行",
                 [&children] {
                     if (children.current())
                         children.delete_row(children.current());
                 }},
                {"&N.返回", {}}});
    });
}

void EditCycle::read_children() {
    if (!children_)
        return;
    const DataRow record = records_.current();
    if (!record) {
        children_->reset();
        return;
    }
    children_->retrieve({record[key_]});
    if (children_->row_count() == 0)
        children_->insert_row();
}

DataWindow& EditCycle::form() const {
    return other_ && std::ranges::find(typed_, other_) != typed_.end() ? *other_ : records_;
}

std::vector<DataWindow*> EditCycle::views() const {
    std::vector<DataWindow*> all{&records_};
    if (other_)
        all.push_back(other_);
    if (children_)
        all.push_back(children_);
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
    for (int i = 0; i < beeps; ++i)
        QApplication::beep();
}

bool EditCycle::save_first(const QString& failed) {
    if (!needs_saving() || try_save())
        return true;
    set_status(failed);
    return false;
}

void EditCycle::open_editing() {
    if (manner_.alone)
        return open_alone();
    for (DataWindow* view : typed_)
        f_setdwprotect(*view, false);
    if (!manner_.single)
        form().setFocus();
}

void EditCycle::close_editing() {
    if (!save_first("关闭修改状态失败，因为有数据存盘未成功"))
        return;
    for (DataWindow* view : typed_)
        f_setdwprotect(*view, true);
}

DataRow EditCycle::add() {
    if (manner_.alone)
        return add_alone();
    if (manner_.adding && needs_saving() && !settle(*manner_.adding))
        return {};
    if (manner_.single) {
        open_editing();
        if (manner_.adds_in_place)
            records_.reset();
        const DataRow row = records_.insert_row();
        form().focus_on({}, row);
        return row;
    }
    if (!manner_.add_failed.isEmpty() && !save_first(manner_.add_failed))
        return {};
    if (!is_editing()) {
        refuse("增加数据前请先打开数据修改开关 ( Ctrl + E ) ", manner_.add_beeps);
        return {};
    }
    if (!may_move())
        return {};
    const DataRow row = records_.insert_row();
    // The form shows the new record, not the one before it.
    records_.set_current(row);
    form().focus_on({}, form().row(row.number()));
    if (on_added)
        post(&records_, [this, row] {
            if (row)
                on_added(row);
        });
    return row;
}

void EditCycle::copy() {
    if (!manner_.single && !manner_.copy_failed.isEmpty() && !save_first(manner_.copy_failed))
        return;
    if (!is_editing())
        return refuse("拷加数据前请先打开数据修改开关 ( Ctrl + E ) ", manner_.add_beeps);
    const DataRow source = records_.current();
    if (!source) {
        if (!manner_.single)
            add();
        return;
    }
    if (!form().accept_text() || !may_move())
        return;
    // A copy is a record of its own from the start, so it waits to be saved even if nothing more is typed.
    const DataRow copied = records_.copy_row(source);
    records_.set_current(copied);
    form().focus_on({}, form().row(copied.number()));
}

bool EditCycle::remove() {
    if (manner_.alone)
        return remove_chosen();
    const DataRow row = records_.current();
    const auto confirmed = [&] {
        return row.status() == Status::fresh ||
               confirm(manner_.delete_question, manner_.delete_preset, manner_.delete_question_title);
    };
    if (manner_.single) {
        if (!row || !confirmed())
            return false;
    } else {
        if (!is_editing()) {
            refuse("删除数据前请先打开数据修改开关 ( Ctrl + E ) ", manner_.delete_beeps);
            return false;
        }
        if (!row || !confirmed())
            return false;
    }
    if (row.is_new() && !(children_ && children_->modified())) {
        records_.discard_row(row);
        return true;
    }
    const int place = row.number();
    // Rolled back, the rows are all put back, so the next save deletes nothing that was not asked for.
    try {
        transact(manner_.delete_failed, [&] {
            if (children_) {
                for (const DataRow child : children_->rows())
                    children_->delete_row(child);
                children_->save();
            }
            records_.delete_row(row);
            records_.save();
        });
    } catch (const Refusal& refusal) {
        warning(refusal.text(), refusal.detail, manner_.delete_title);
        throw Refusal();
    }
    if (!manner_.deleted.isEmpty())
        set_status(manner_.deleted);
    move_to(place);
    read_children();
    return true;
}

void EditCycle::remove_alone(DataRow row, const QString& key) {
    if (manner_.retires)
        return retire(records_, row, manner_.delete_failed, manner_.delete_title);
    if (!row.is_new()) {
        const Value code = row.original(key);
        transact(
            manner_.delete_failed,
            [&] {
                sqlca.execute("delete from {} where {} = ?"_sql(Sql::table(records_.definition().update),
                                                                Sql::column(key), code));
            },
            manner_.delete_title);
    }
    records_.discard_row(row);
}

void EditCycle::save() {
    const auto beep = [](int times) {
        for (int i = 0; i < times; ++i)
            QApplication::beep();
    };
    // What is being typed may change nothing.
    if (manner_.alone)
        require(form().accept_text(), manner_.refused);
    if (!needs_saving() && manner_.save_closes_editing)
        protect(true);
    if (!needs_saving())
        return beep(manner_.nothing_beeps);
    if (!manner_.single && records_.row_count() == 0) {
        beep(manner_.empty_beeps);
        throw Refusal();
    }
    require(form().accept_text(), manner_.refused);
    if (children_) {
        require(children_->accept_text(), manner_.children_refused);
        const Value key = records_.get(key_);
        for (const DataRow child : children_->rows())
            if (child.status() != Status::fresh)
                child.set(key_, key);
        f_check_required(*children_);
    }
    if (check_record)
        for (const DataRow row : records_.rows())
            if (row.status() != Status::unchanged && row.status() != Status::fresh)
                check_record(row);
    if (manner_.checks_required)
        f_check_required(form());
    transact(
        manner_.save_failed,
        [this] {
            if (before_writing)
                before_writing();
            records_.save();
            if (children_)
                children_->save();
        },
        manner_.save_title);
    if (!manner_.saved.isEmpty())
        set_status(manner_.saved);
    beep(manner_.saved_beeps);
    if (listed_)
        f_setwhere(records_, *listed_);
    if (manner_.save_closes_editing || manner_.locks_after_saving)
        protect(true);
    if (after_saving)
        after_saving();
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
    read_children();
}

void EditCycle::reselect() {
    const DataRow row = records_.current();
    if (!is_editing() || !needs_saving() || !row)
        return;
    if (row.is_new() || !records_.reread(row))
        return QApplication::beep();
    read_children();
}

void EditCycle::query() {
    // The dialog reads the records again in place: what is unsaved is settled first, never dropped unasked.
    if (!manner_.single && !may_read_again())
        return;
    // The columns offered are those of the form, where there is one.
    istr_1.adw_result = &records_;
    istr_1.adw_column = &form();
    open_window("wroot_dw_query", istr_1);
    read_children();
}

void EditCycle::print() {
    if (!manner_.print_question.isEmpty() && !confirm(manner_.print_question, Answer::yes, "打印数据"))
        return;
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

bool EditCycle::may_read_again() {
    return !needs_saving() || settle({.text = "数据还没有存盘，刷新前是否存盘?", .title = "刷新数据"});
}

bool EditCycle::may_close() {
    if (!needs_saving())
        return true;
    return settle(manner_.closing ? *manner_.closing
                                  : SaveQuestion{.text = "有数据未存盘, 退出前是否存盘 ?",
                                                 .title = sappname,
                                                 .can_cancel = manner_.close_can_cancel,
                                                 .failed = "存盘不成功，请检查。",
                                                 .failed_on_status_line = true});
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
    // A record is left only once what it must hold is typed in.
    if (!children_)
        return !is_editing() || !needs_saving() || guarded([this] { f_check_required(form()); });
    // The rows of one record are read afresh for the next: their changes are kept only by saving them.
    if (!(children_->modified() || children_->has_pending_text()))
        return true;
    const QScopedValueRollback guard(moving_, true);
    return settle({});
}

void EditCycle::list(const Sql& where) {
    listed_ = where;
    f_setwhere(records_, where);
}

void EditCycle::protect(bool on) {
    for (DataWindow* view : typed_)
        f_setdwprotect(*view, on);
}

DataRow EditCycle::add_alone() {
    if (manner_.saves_before_adding)
        save();
    protect(false);
    const DataRow row = records_.insert_row(new_record ? new_record() : Fields{});
    form().focus_on(manner_.first_column, row);
    return row;
}

void EditCycle::open_alone() {
    if (!records_.current())
        return;
    protect(false);
    form().focus_on(manner_.first_column);
}

bool EditCycle::remove_chosen() {
    const DataRow row = records_.current();
    if (!row || ((row.is_new() || manner_.asks_stored) && !confirm(manner_.delete_question, manner_.delete_preset)))
        return false;
    if (row.is_new()) {
        records_.discard_row(row);
    } else {
        if (may_delete && !may_delete(row))
            return false;
        remove_alone(row, records_.definition().key.value(0));
        if (after_deleting)
            after_deleting();
    }
    for (int i = 0; i < manner_.removed_beeps; ++i)
        QApplication::beep();
    return true;
}
