#include "sales/documents/w_xs_xsblwh.h"

#include "framework/sheet.h"
#include "platform/runtime/help.h"

// Divides a reservation or sale among its salesmen.
class w_xs_xsblwh final : public wroot_sheet {
public:
    using Parameter = SharesRequest;

    explicit w_xs_xsblwh(const SharesRequest& deal)
        : wroot_sheet({.title = "提成比例维护", .picture = "05_02_5.gif", .modal = true, .size = {480, 320}}),
          deal_(deal.deal), kind_(deal.kind) {
        lay_out(Row{Grow{shares}, Column{button("cb_3", "新增(&N)", [this] { trigger("ue_action_new"); }),
                                         button("cb_1", "删除(&D)", [this] { trigger("ue_action_del"); }),
                                         button("cb_2", "保存(&S)", [this] { trigger("ue_action_save"); }),
                                         button("cb_4", "退出(&E)", [this] { close(); }), stretch}});
        edits({shares}, "有数据尚未保存，你需要保存吗？", Answer::no);
        set_editing(true);
    }

private:
    Sql its_shares() const { return "fds_sjbm = ? and fds_sjlx = ?"_sql(deal_, kind_); }

    bool is_live() const {
        return sqlca.exists(
            kind_ == deal_kind::sale
                ? "select 1 from tb_xs_xsdjb where fds_xsdjh = ? and fds_xszt <> ?"_sql(deal_, deal_state::cancelled)
                : "select 1 from tb_xs_yydjb where fds_yybm = ? and fds_yyzt <> ?"_sql(deal_, deal_state::cancelled));
    }

    void open() override {
        require(is_live(), {});
        f_setwhere(*shares, its_shares());
    }

    void ue_help() override { show_help({"w_xs_xsblwh"}); }

    void ue_action_new() override {
        accept_edits();
        shares->set_current(shares->insert_row(
            {{"fds_sjbm", deal_}, {"fds_sjlx", kind_}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}}));
        shares->focus_on("fds_xsybm");
    }

    void ue_action_del() override {
        if (shares->current() && confirm("真的要删除吗?"))
            shares->delete_row(shares->current());
    }

    void wf_save_check() {
        require(shares->row_count() > 0, "请输入销售员提成分配比例！");
        for (const DataRow share : shares->rows())
            require_filled(*shares, "fds_xsybm", "请选择销售员！", share);
        require(shares->sum("fdn_fpbl") == 100, "销售员提成分配比例之和应为100%！");
        gf_check_mult(*shares, "fds_xsybm");
    }

    // The split is replaced whole: two salesmen may have swapped rows, and another desk may have added one.
    void ue_action_save() override {
        accept_edits();
        wf_save_check();
        transact("数据保存失败!", [&] {
            require_current(is_live(), "该记录已经退房或退单，不能修改提成比例！");
            sqlca.execute("delete from tb_xs_xsyfcb where {}"_sql(its_shares()));
            DataStore split(shares->definition());
            for (const DataRow share : shares->rows())
                split.copy_row(share).set(
                    {{"fds_bm", deal_ + share["fds_xsybm"].text()}, {"fdn_fpbl", share["fdn_fpbl"].number()}});
            split.save();
        });
        f_setwhere(*shares, its_shares());
        QApplication::beep();
    }

    const QString deal_, kind_;
    DataWindow* shares = grid("dw_1", "d_xs_xsytc_sheet");
};

REGISTER_WINDOW(w_xs_xsblwh);
