#include "framework/sheet.h"

// The catalogue of the events that payments are counted from and lead to. Those that were shipped stay as they are.
class w_zl_fkfs_sjbrow final : public wroot_response {
public:
    w_zl_fkfs_sjbrow() : wroot_response({.title = "付款方式事件维护", .size = {460, 480}}) {
        lay_out(Column{list, Row{button("cb_4", "新增(&A)", [this] { ue_action_new(); }), remove,
                                 button("cb_1", "保存(&S)", [this] { ue_action_save(); }), stretch,
                                 button("cb_2", "退出(&E)", [this] { close(); })}});
        list->set_read_only(false);
        list->on_row_changed([this] { remove->setEnabled(!list->get("fdb_csbs").flag()); });
        list->retrieve();
    }

private:
    void ue_action_new() override {
        require(list->accept_text(), {});
        const DataRow last = list->row(list->row_count());
        list->focus_on("fds_qsnr", last && last["fds_qsnr"].is_blank() ? last : list->insert_row());
    }

    void ue_action_save() override {
        require(list->accept_text(), {});
        for (const DataRow row : list->rows())
            if (row.is_new() && row["fds_qsnr"].is_blank())
                list->discard_row(row);
        for (const DataRow row : list->rows())
            require_filled(*list, "fds_qsnr", "请输入信息!", row);
        transact("数据保存失败!", [this] {
            for (const DataRow row : list->rows())
                if (row.is_new())
                    row.set({{"fds_ywdbm", gs_ywdbm}, {"fds_czybm", gs_czybm}});
            number_new_rows(*list, "fds_qsbm", gs_ywdbm, 3);
            list->save();
        });
        QApplication::beep();
        list->refresh();
    }

    void ue_action_del() override {
        const DataRow row = list->current();
        if (!row || row["fdb_csbs"].flag())
            return;
        const QString code = row["fds_qsbm"].text();
        transact("删除失败!", [&] {
            require(row.is_new() ||
                        !sqlca.exists("select 1 from tb_zl_fksjb where fds_qsbm = ? or fds_jsbm = ?"_sql(code, code)),
                    "该事件已被使用,不能删除!");
            retire(*list, row, "删除失败!");
        });
    }

    DataWindow* list = grid("dw_1", "d_zl_fkfs_sj");
    uo_c_basebutton* remove = button("cb_3", "删除(&D)", [this] { ue_action_del(); });
};

REGISTER_WINDOW(w_zl_fkfs_sjbrow);
