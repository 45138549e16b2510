#include "controls/inputs/drop_down_list.h"
#include "customers/intentions/intention.h"
#include "framework/sheet.h"

// What the sincere customers of the operator's projects are looking for, counted by one attribute of their intentions.
class w_xs_yydj_yxfx final : public wroot_sheet {
public:
    w_xs_yydj_yxfx() : wroot_sheet({.title = "意向分析", .picture = "05_02_4.gif"}) {
        QWidget* const find = button("cb_1", "查找(&F)", "030511", [this] { analyse(); });
        const auto clear_scope = [this] { start_new_intention(*scope, {}); };
        QWidget* const clear = named("cb_2", new uo_c_basebutton("清除条件", "del01.ico", clear_scope, "030512"));
        lay_out(Column{Group{"分析范围", scope}, Row{"分析内容：", attribute, find, clear, stretch}, counts});
        set_up_intention_form(*scope);
        scope->set_read_only(false);
        attribute->setCurrentIndex(-1);
    }

private:
    void analyse() {
        require(scope->accept_text(), {});
        require(attribute->currentIndex() >= 0, "请选择分析内容！");
        Sql where = "fds_fxlx = ?"_sql(attribute->currentText()) && gs_sqxm("fds_xmbm"_sql) &&
                    "fds_khbm in (select c.fds_khbm from tb_kh_khzlb c where c.fdb_scbs = 0 and c.fds_zt = ?)"_sql(
                        customer_state::sincere);
        for (const ColumnDef& field : scope->definition().columns)
            if (!field.label.isEmpty())
                where = where && equals_if_given(Sql::column(field.name), scope->get(field.name).text().trimmed());
        counts->column("fds_fxmc").label(attribute->currentText());
        f_setwhere(*counts, where);
    }

    DataWindow* scope = grid("dw_1", "d_xs_yydj_yxxz");
    uo_xpddlb* attribute =
        named("ddlb_1", new uo_xpddlb({"楼栋", "物业用途", "套型", "楼层", "朝向", "面积", "单价", "总价"},
                                      uo_xpddlb::pick_only));
    DataWindow* counts = grid("dw_2", "d_xs_yydj_yxfx");
};

REGISTER_WINDOW(w_xs_yydj_yxfx);
