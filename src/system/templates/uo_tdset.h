#pragma once

#include "controls/buttons/button.h"
#include "controls/inputs/edits.h"
#include "platform/runtime/layout.h"
#include "platform/views/datawindow.h"
#include "system/templates/design_surface.h"

#include <QTabWidget>

void tell_library_missing(const QString& path, const QString& reason = {});

// The designer of one entry of a form template: it fits the fields to the blanks of the paper.
class uo_tdset final : public QWidget {
public:
    uo_tdset(QString template_code, QString entry);

    // Builds `store` from the entry that this template's sheet names, in cwentry.pbl of the working directory, reading
    // what its built-in layout reads. 1, or -1 when the file, the entry or such a layout is missing.
    int uf_importds(DataStore& store) const;
    int uf_importdw(DataWindow& view) const { return uf_importds(view); }
    int uf_importdwp(DataWindow& view) const { return uf_importds(view); }
    // Makes the values of the first row the initial values of their columns.
    static void wf_ini(DataWindow& view);

private:
    QWidget* field_choice_page();
    uo_c_basebutton* button(const QString& name, const QString& text, const QString& picture,
                            void (uo_tdset::*action)());
    Definition on_its_paper(Definition layout) const;
    void uf_setini(Definition layout);
    void uf_zt();

    void shift(QPointF direction);
    void shift_across() { shift({1, 0}); }
    void shift_down() { shift({0, 1}); }
    void set_font();
    void m_td();
    void open_field_choice();
    void apply_field_choice();
    void close_field_choice();
    void set_up_page();
    void toggle_preview();
    void print_test();
    void save();
    void import_layout();

    const QString is_tdbm, is_yzmc;
    // A page is loaded.
    bool ib_cl = false;
    // Holds the layout, for the surface and the page set-up; never shown.
    DataWindow* page = new DataWindow(this);
    DesignSurface* surface = named("dw_1", new DesignSurface(*page));
    uo_xp_editmask* step = named("em_1", new uo_xp_editmask("####0.00"));
    QTabWidget* field_choice = named("tab_1", new QTabWidget);
    DataWindow* fields = named("dw_4", new DataWindow("d_print_zdxz"));
    uo_c_basebutton* font = button("cb_7", "设置字体", "root.ico", &uo_tdset::set_font);
    // These wait while the field choice is open.
    uo_c_basebutton* across = button("cb_1", "左/右移动(&L)", {}, &uo_tdset::shift_across);
    uo_c_basebutton* down = button("cb_2", "上/下移动(&U)", {}, &uo_tdset::shift_down);
    uo_c_basebutton* choose = button("cb_5", "字段选择", "tfcz.ico", &uo_tdset::open_field_choice);
    uo_c_basebutton* test = button("cb_4", "打印测试", "print.ICO", &uo_tdset::print_test);
    uo_c_basebutton* store = button("cb_3", "保存(&S)", "save.ico", &uo_tdset::save);
};
