#include "functions/export_import.h"
#include "property/estate_choice.h"
#include "system/reports/report_sheet.h"

// The units of the granted projects, and the buyers of their contracted sales, as files for other systems.
class w_xt_slsjdc final : public wroot_sheet {
public:
    // It is no module of the menu, so no right can be granted for it: whoever can open it may use it.
    w_xt_slsjdc() : wroot_sheet({.title = "物业数据接口", .picture = "01_09_1.gif"}) {
        add_toolbar({Tool("SEE", "查询", "Find01.ico").unrestricted(), Tool("EDIT", "筛选", "Find.ico").unrestricted(),
                     Tool("EXPORT").unrestricted(), "EXIT", "HELP"});
        lay_out(Column{
            Row{"项目：", estate.project, "物业类型：", estate.property_type, "大楼：", estate.building, stretch},
            Grow{Tabs{pages,
                      {{"房产资料导出", units},
                       {"客户资料导出", Column{Row{stretch, "合同日期：", signed_on.editors()}, Grow{buyers}}}}}}});
        units->set_read_only(true);
        buyers->set_read_only(true);
    }

private:
    DataWindow* in_front() const { return pages->currentIndex() == 0 ? units : buyers; }

    void ue_action_query() override {
        if (in_front() == units)
            f_setwhere(*units, estate.condition("tb_zl_fczlb.fds_xmbm"_sql, "tb_zl_fczlb.fds_wylx"_sql,
                                                "tb_zl_fczlb.fds_dlbm"_sql));
        else
            f_setwhere(*buyers, estate.condition("v_xs_xsfc.tb_zl_fczlb_fds_xmbm"_sql, "v_xs_xsfc.fds_wylx"_sql,
                                                 "v_xs_xsfc.fds_dlbm"_sql) &&
                                    signed_on.condition("v_xs_xsfc.fdd_htrq"_sql) &&
                                    own_deal_records("v_xs_xsfc.fds_xsdjh"_sql, Memberships::left_out));
    }

    void ue_action_openedit() override {
        open_window("wroot_dw_query", str_result_column{.adw_result = in_front(),
                                                        .adw_column = in_front(),
                                                        .ai_bz = str_result_column::filter_rows});
    }

    void ue_action_export() override { f_export(*in_front()); }

    QTabWidget* pages = named("tab_1", new QTabWidget);
    DataWindow* units = grid("dw_1", "d_xt_slsjdc");
    DataWindow* buyers = grid("dw_2", "d_xt_xssjdc");
    DateRange signed_on{"uo_6", "uo_7", {}, f_getsysdate()};
    EstateChoice estate{{.project = "ddlb_2", .property_type = "ddlb_1", .building = "ddlb_3"}};
};

REGISTER_WINDOW(w_xt_slsjdc);
