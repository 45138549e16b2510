#pragma once

#include "framework/adhoc_query/adhoc_query.h"
#include "framework/filter/fixed_query.h"

class QLabel;
class QTabWidget;

// The ad-hoc query: the operator chooses the columns to show, writes conditions and an order, and runs it; the rows can
// be printed and exported. A window built on it names the columns that it offers, the tables to read where nothing
// names one, and the joins between them. The choice of columns, the conditions and the widths of the result's columns
// are kept from one opening to the next, under the window's title.
class wroot_query : public wroot_sheet {
public:
    static inline const QString default_title = "综合查询";

    struct Offer {
        std::vector<QueryColumn> columns;
        QStringList default_tables;
        // "tb_a.x = tb_b.x and tb_b.y = tb_c.y"
        QString joins;
    };

    wroot_query(WindowTraits traits, Offer offer);

    // What the query is now, conditions aside.
    const AdHocQuery& query() const { return query_; }

protected:
    void open() override;
    void closing() override;
    // Every column is shown, or none; those newly chosen follow those already chosen, in the list's order.
    void choose_all(bool shown);
    // The status line says what the right button does over the column list.
    bool eventFilter(QObject* watched, QEvent* event) override;

    DataWindow* const dw_column = grid("dw_column", {});
    uo_dw_query* const dw_where = named("dw_where", new uo_dw_query(this));
    DataWindow* const dw_sort1 = grid("dw_sort1", {});
    DataWindow* const dw_sort2 = grid("dw_sort2", {});
    DataWindow* const dw_result = grid("dw_result", {});
    QTabWidget* const dw_tab;

private:
    void toggle(int row);
    void changed();
    void wf_sort();
    void execute();
    void print_result();
    void export_result();
    QStringList existing_values(const FilterField& field) const;

    AdHocQuery query_;
    QLabel* const found_;
    uo_c_basebutton* const cb_exec = button("cb_exec", "&Z.执行", [this] { execute(); });
    uo_c_basebutton* const cb_print = button("cb_print", "&D.打印", [this] { print_result(); });
    uo_c_basebutton* const cb_export = button("cb_export", "&X.导出", [this] { export_result(); });
};
