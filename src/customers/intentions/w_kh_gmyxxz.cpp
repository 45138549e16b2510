#include "customers/contacts/record_dialog.h"
#include "customers/intentions/intention.h"
#include "framework/menus.h"
#include "framework/sheet.h"

// A customer's purchase intentions, from which a visit or follow-up picks one. Given "customer,intention", that one is
// shown first. A double click returns the intention's code; 新增 and the pop-up menu keep the list, with the right of
// 客户管理's 子集录入, which keeps the same records.
class w_kh_gmyxxz final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_kh_gmyxxz(const Parameter& parameter)
        : wroot_sheet({.title = "相关意向", .picture = "04_01_6.gif", .modal = true, .size = {960, 480}}),
          is_fds_khbm(parameter.section(',', 0, 0)) {
        lay_out(Column{intentions, Row{stretch, button("cb_4", "新增(&N)", [this] { ue_action_new(); }),
                                       button("cb_6", "退出(&E)", [this] { close(); })}});
        set_result("");
        f_setwhere(*intentions, "fds_khbm = ?"_sql(is_fds_khbm));
        if (parameter.contains(','))
            if (const DataRow wanted = intentions->find("fds_yxbm", parameter.right(10)))
                intentions->set_current(wanted);
        intentions->on_double_click([this](DataRow row, const QString&) {
            if (row)
                close_with(row["fds_yxbm"]);
        });
        intentions->on_right_click([this](DataRow, const QString&) {
            m_keymenu{.add = [this] { ue_action_new(); },
                      .edit = [this] { ue_action_openedit(); },
                      .del = [this] { ue_action_del(); }}
                .pop_up(intentions->current_row() > 0);
        });
    }

private:
    void ue_action_new() override {
        require_right(customer_records_right);
        const QString name = sqlca.value("select fds_khmc from tb_kh_khzlb where fds_khbm = ?"_sql(is_fds_khbm)).text();
        ue_rowcopy(
            open_window("w_kh_yxlr",
                        CustomerRecordRequest{.customer = is_fds_khbm, .customer_name = name, .opener = intentions})
                .text());
    }

    void ue_action_openedit() override {
        require_right(customer_records_right);
        if (const DataRow row = intentions->current())
            ue_rowcopy(open_window("w_kh_yxlr", CustomerRecordRequest{.record = {.key = row["fds_yxbm"].text()},
                                                                      .opener = intentions})
                           .text());
    }

    void ue_action_del() override {
        require_right(customer_records_right);
        if (const DataRow row = intentions->current(); row && remove_intention(row["fds_yxbm"].text()))
            intentions->discard_row(row);
    }

    void ue_rowcopy(const QString& code) { show_saved_record(*intentions, "fds_yxbm", code); }

    const QString is_fds_khbm;
    DataWindow* intentions = grid("dw_6", "d_kh_gmyx");
};

REGISTER_WINDOW(w_kh_gmyxxz);
