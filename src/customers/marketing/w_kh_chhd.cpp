#include "customers/customer/customer.h"
#include "customers/marketing/marketing.h"
#include "framework/tree_register.h"
#include "functions/periods.h"
#include "property/projects/w_zl_tpwh.h"
#include "system/dictionary/dictionary.h"

// The marketing events of the operator's projects, with the customers that each brought in and its pictures.
class w_kh_chhd final : public TreeRegister {
public:
    w_kh_chhd()
        : TreeRegister({.title = "策划活动", .module = "0307", .picture = "04_06_1.gif", .menu = true},
                       "d_kh_chhdb_detail",
                       under_projects("tb_kh_chhdb", "fds_hdbm", "fds_hdmc", "策划活动保存失败！",
                                      "你确定要删除该策划活动吗？")) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").unrestricted(), "REPORT", "EXIT", "HELP"});
        // On a page too low for the event and its customers, the customers yield to the event, whose pictures are
        // reached beside their heading.
        lay_out(
            Split{{tree, 1},
                  {SplitDown{{Column{event, Row{"效果客户：", stretch, pictures}}, 2}, {Yields{customers}, 1}}, 2}});
        edits({event});
        use_dictionary(*event, {{"fds_hdlx", "新增类型"}});
        customers->set_read_only(true);
        event->insert_row();
        set_editing(false);
    }

private:
    void load(const QString& code) override {
        f_setwhere(*event, "fds_hdbm = ?"_sql(code));
        f_setwhere(*customers, "fds_hdbm = ?"_sql(code) && visible_customers());
    }

    void ue_action_new() override {
        if (selected_group().isEmpty())
            return;
        if (start_new({{"fds_xmbm", selected_group()},
                       {"fdd_hdrq", get_datetime()},
                       {"fds_czybm", gs_czybm},
                       {"fds_ywdbm", gs_ywdbm}}))
            customers->reset();
    }

    // A name is kept without the blanks around it.
    void check() override {
        require_filled(*event, "fds_hdmc", "请输入活动名称！");
        event->set("fds_hdmc", event->get("fds_hdmc").text().trimmed());
        require_unique_label("fds_xmbm", "kh_chhdb_name_once", "该项目中活动名称不能重复，请检查！");
        require_filled(*event, "fds_hdlx", "请输入活动类型！");
        require_in_order(*event, "fdd_kssj", "fdd_jssj");
    }

    QString new_key(DataRow record) override { return wf_gethdbm(record["fds_xmbm"].text()); }

    void show_pictures() {
        const DataRow record = event->current();
        if (record && !record.is_new() && !record["fds_hdbm"].text().isEmpty())
            open_window("w_zl_tpwh", PictureRequest{.kind = picture_kind::marketing_event,
                                                    .owner = record["fds_hdbm"].text(),
                                                    .editable = true});
    }

    DataWindow* const event = form;
    DataWindow* customers = grid("dw_2", "d_kh_khzlb_sheet");
    uo_c_basebutton* pictures = named("cb_5", new uo_c_basebutton(
                                                  "活动图片", "arrow5.ICO", [this] { show_pictures(); }, "030711"));
};

REGISTER_WINDOW(w_kh_chhd);
