#include "database/codes.h"
#include "framework/sheet.h"

#include <QApplication>

// The parameters of the accounting packages and the accounts of each fee item and settlement method. Every pair of a
// live fee item and a live settlement method gets a line, so that only the accounts are left to fill in.
class w_cw_cwjk_yl final : public wroot_response {
public:
    w_cw_cwjk_yl() : wroot_response({.title = "财务接口", .size = {900, 620}}) {
        lay_out(Column{settings, Grow{subjects},
                       Row{stretch, named("cb_1", new uo_c_basebutton("确定(&O)", "OK.ico", [this] { save(); })),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        edits({settings, subjects});
        set_editing(true);
        settings->retrieve();
        // Set, so that a save stores the site's row even while the rest of it is blank.
        if (settings->row_count() == 0)
            settings->insert_row({}).set({{"fds_ywdbm", gs_ywdbm}});
        subjects->retrieve();
        complete_subjects();
    }

private:
    void complete_subjects() {
        const auto missing = sqlca.rows(R"(
            select fee.fds_ejfybm, method.fds_zdbm from tb_zl_ejfyb fee cross join tb_gy_xtzdwh method
            where fee.fdb_scbs = 0 and method.fdb_scbs = 0 and method.fds_bm = ? and not exists (
                select 1 from tb_cw_entrykm subject
                where subject.fds_ejfybm = fee.fds_ejfybm and subject.fds_jsfs = method.fds_zdbm)
            order by fee.fds_ejfybm, method.fds_zdbm
        )"_sql(dictionary::settlement_method));
        // Set, not given: a line that is only given its values would count as untouched and not be stored.
        for (const Record& pair : missing)
            subjects->insert_row({}, subjects->row_count() + 1)
                .set({{"fds_ejfybm", pair["fds_ejfybm"]}, {"fds_jsfs", pair["fds_zdbm"]}, {"fds_lx", "金碟"}});
        subjects->set_current(1);
    }

    void save() {
        accept_edits();
        transact("保存失败!", [&] {
            subjects->save();
            settings->save();
        });
        QApplication::beep();
    }

    // 退出 and the close box drop what was not saved, the lines just added for the missing pairs too, unasked.
    bool closequery() override { return true; }

    DataWindow* settings = grid("dw_3", "d_cw_skjksz");
    DataWindow* subjects = grid("dw_1", "d_cwjk_jd");
};

REGISTER_WINDOW(w_cw_cwjk_yl);
