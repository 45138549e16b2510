#pragma once

#include "controls/inputs/drop_down_list.h"
#include "platform/db/sql.h"

// A pick-only list of the names in a drop-down definition, which knows their codes: projects, buildings, property
// types.
//
//     uo_xmxz* project = named("ddlb_1", new uo_xmxz("ddw_xmb"));
//     project->fill(gs_sqxm("fds_xmbm"_sql));
class uo_xmxz : public uo_xpddlb {
public:
    // Whether the list ends with an empty item, which picks nothing.
    enum Blank { with_blank, without_blank };

    explicit uo_xmxz(QString is_datawindow, Blank blank = with_blank);

    // Lists the rows that the definition offers and that meet `is_where`. The pick stays if it is still among them;
    // otherwise it is the empty item, or without one the first.
    void fill(const Sql& is_where = {}, const Values& arguments = {});

    // The picked code; "" for none.
    QString is_bm() const { return currentData().toString(); }
    // Picks that code, or else the first item. Neither this nor `fill` calls `selectionchanged`.
    void pick(const QString& code);

private:
    QString is_datawindow_;
    Blank blank_;
};
