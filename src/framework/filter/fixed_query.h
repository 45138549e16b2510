#pragma once

#include "controls/filter/condition_grid.h"
#include "framework/sheet.h"

// What the grid asks for, brackets included. Rows that lack a field or a value are taken out of it.
// The first fault is shown, and there are then no conditions at all, as its message says.
RowConditions checked_conditions(ConditionGrid& grid);
// The same, but nothing at all when one is refused.
std::optional<RowConditions> sound_conditions(ConditionGrid& grid);
// Runs `write`, which writes what a query window keeps for its next opening. Where the settings cannot be written, the
// operator is told that the next opening lacks it, and why.
void keep_for_next_opening(const std::function<void()>& write);

// A condition grid that retrieves another grid, and keeps its conditions from one opening of its window to the next.
class uo_dw_query : public ConditionGrid {
public:
    explicit uo_dw_query(QWidget* parent = nullptr);

    // Names the grid to retrieve and the one whose fields are offered, and brings back the conditions last used.
    void ue_setdw(const str_result_column& target);
    void ue_exec();
    // Offers `fields`, whose existing values `existing` lists, and brings back the conditions last used in `section`.
    void set_offer(std::vector<FilterField> fields, const QString& section,
                   std::function<QStringList(const FilterField&)> existing);
    // For the next opening, as its window closes.
    void keep_conditions() const;

protected:
    bool event(QEvent* event) override;

private:
    void restore_conditions();
    void offer_existing_values();

    DataWindow* dw_result = nullptr;
    std::function<QStringList(const FilterField&)> existing_;
    // Of the configuration file.
    QString section_;
};

// The ancestor of sheets that query one definition by any of its fields. Each needs a title of its own, under which
// every operator's conditions are kept.
class wroot_fix_query : public wroot_sheet {
public:
    static inline const QString default_title = "固定查询及统计";

    wroot_fix_query(WindowTraits traits, const QString& definition);

protected:
    void open() override;
    void closing() override;

    uo_dw_query* const dw_where = named("dw_where", new uo_dw_query(this));
    DataWindow* const dw_master;

private:
    void run_query();
    void print_result();

    class QLabel* const count_;
    uo_c_basebutton* const run_ = button("cb_exec", "&Z.执行", [this] { run_query(); });
    uo_c_basebutton* const print_ = button("cb_print", "&D.打印", [this] { print_result(); });
};
