#include "framework/sheet.h"

// Who besides his salesman may see the customer given: salespeople in service are moved between the two lists, and
// 确定 stores the difference. Returns "确定" once stored.
class w_kh_gkfw final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_kh_gkfw(const Parameter& parameter)
        : wroot_sheet({.title = "公开范围", .modal = true, .size = {640, 440}}), is_fds_khbm(parameter) {
        lay_out(Column{Row{Group{"可查看人员", granted},
                           Column{stretch, button("cb_1", "&A.增加<<", [this] { grant(candidates->current()); }),
                                  button("cb_2", "&R.移走>>", [this] { revoke(granted->current()); }),
                                  button("cb_3", "&L.全选<<", [this] { grant_all(); }),
                                  button("cb_4", "&M.全清>>", [this] { revoke_all(); }), stretch},
                           Group{"待选人员", candidates}},
                       Row{stretch, button("cb_5", "确定(&O)", [this] { saving_record([this] { save(); }); }),
                           button("cb_6", "退出(&E)", [this] { close(); })}});
        set_result("");
        f_setwhere(*granted, "fds_khbm = ?"_sql(is_fds_khbm));
        f_setwhere(*candidates, R"(
            fdb_scbs = 0 and fdb_czy = 1 and fdb_xsy = 1 and fdb_ztbz = 0 and fds_czybm <> ?
            and fds_czybm not in (select g.fds_czybm from tb_kh_gkfwb g where g.fds_khbm = ?)
        )"_sql(super_user_code, is_fds_khbm));
    }

private:
    // The close box closes as 退出 does: no move between the lists is stored until 确定.
    bool closequery() override { return true; }

    void grant(DataRow candidate) {
        if (!candidate)
            return;
        const QString code = candidate["fds_czybm"].text();
        granted->set_current(granted->add_row({{"fds_bm", is_fds_khbm + code},
                                               {"fds_khbm", is_fds_khbm},
                                               {"fds_czybm", code},
                                               {"fds_czybh", candidate["fds_czybh"]},
                                               {"fds_czyxm", candidate["fds_czyxm"]},
                                               {"fds_ywdbm", gs_ywdbm}}));
        candidates->discard_row(candidate);
    }

    void revoke(DataRow grant) {
        if (!grant)
            return;
        candidates->add_row(
            {{"fds_czybm", grant["fds_czybm"]}, {"fds_czybh", grant["fds_czybh"]}, {"fds_czyxm", grant["fds_czyxm"]}});
        granted->delete_row(grant);
    }

    void grant_all() {
        for (const DataRow candidate : candidates->rows())
            grant(candidate);
    }

    void revoke_all() {
        for (const DataRow grant : granted->rows())
            revoke(grant);
    }

    void save() {
        transact("确定失败！", [this] { granted->save(); });
        show_saved(is_fds_khbm);
    }
    QString saved_record() const override { return is_fds_khbm; }
    void show_saved(const QString&) override { close_with("确定"); }

    const QString is_fds_khbm;
    DataWindow* granted = grid("dw_1", "d_kh_gkfwlr");
    DataWindow* candidates = grid("dw_2", "d_kh_gkfwxz");
};

REGISTER_WINDOW(w_kh_gkfw);
