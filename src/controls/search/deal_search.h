#pragma once

#include "controls/inputs/edits.h"
#include "controls/selectors/code_list.h"

class DataStore;
class QCheckBox;

// The bar above a list of reservations or sales. It only makes the condition; its window adds 查找 and 筛选.
class DealSearch : public QWidget {
public:
    // What the typed text can be looked for in, and how: `contains` or `ends_with`.
    struct TextField {
        QString label;
        Sql column;
        Sql (*matches)(const Sql& column, const QString& typed);
    };
    struct DateField {
        QString label;
        Sql column;
    };
    struct Fields {
        // The deals' table and its state column.
        QString table, state;
        // Whether their list reads them from a view that gives their columns the names of the lists
        // (tb_xs_xsdjb_fds_xszt for the table's fds_xszt), by which the condition then names them.
        bool listed_names = false;
        // Every search keeps to one project or subscription item: its label, its drop-down definition, its column.
        QString scope_label, scope_list, scope_column;
        // Whether the scope's list ends with an empty item, for all of them.
        bool any_scope = false;
        std::vector<TextField> texts;
        // A single one is only a label, without a list to choose from; with none there are no dates.
        std::vector<DateField> dates;
        // The box that asks for the cancelled deals instead of the live ones; without a text there is none.
        QString cancelled;
    };

    explicit DealSearch(Fields fields);

    // The undeleted deals that the operator may see and the bar asks for. A lone first day finds the deals from that
    // day on, a lone last day those up to the end of it.
    Sql condition() const;
    // Those of them that the operator may see in the chosen scope, whatever their state, text and dates.
    Sql visible() const;

    // The window fills it.
    uo_xmxz* const scope;

private:
    Sql column(const QString& name) const {
        return Sql::column(fields_.table + (fields_.listed_names ? '_' : '.') + name);
    }

    Fields fields_;
    uo_xpddlb* text_field_;
    // None where there is a single date.
    uo_xpddlb* date_field_;
    uo_xp_textbox* text_;
    uo_xp_editdatemask *first_day_, *last_day_;
    QCheckBox* cancelled_;
};

// Case-blind, like `contains`: "301" finds the rooms 1-301 and 2301, but not 3011.
Sql ends_with(const Sql& column, const QString& typed);
// The same on the room number of the deals' unit, which their list names tb_zl_fczlb_fds_fjh; `unit` is the deals'
// column that names the unit. When few rooms end so, their deals are looked up rather than all of the project's read.
Sql room_ends_with(const Sql& unit, const QString& typed);

// Makes one deal the current row of a list of deals, as it is stored now; at the end, if the search had not found it.
void list_deal(DataStore& list, const Sql& that_deal);

// Lists the deals that meet `condition`. The list's filter outlasts a search, so the status bar says what it hides.
void find_deals(DataStore& list, const Sql& condition);
