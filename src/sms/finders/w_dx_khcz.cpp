#include "controls/inputs/tick_box.h"
#include "framework/pictures.h"
#include "framework/sheet.h"
#include "functions/server.h"
#include "platform/views/grid/hint.h"
#include "sms/entry/entry.h"
#include "sms/outbox/outbox.h"

namespace {

// Finds residents of a project and a building and appends, for each one ticked, a copy of the entry window's text
// with his name, unit and, where the list has it, the sum that he owes filled in. `seen` keeps those whom the operator
// may see.
class RecipientFinder : public wroot_sheet {
protected:
    RecipientFinder(const QString& list, Sql seen)
        : wroot_sheet({.title = "客户查找", .module = "0311", .modal = true, .size = {1100, 480}}),
          residents(grid("dw_1", list)), seen_(std::move(seen)) {
        lay_out(Split{{residents, 4}, {Column{place, tick_all, find, stretch, confirm, leave}, 1}});
        hint_when_empty(*residents, "选择所属管理区和大楼，单击“查找”。");
        residents->set_read_only(false);
        residents->edit_only({"fdb_xzbz"});
        place->set_read_only(false);
        place->insert_row();
        place->set_list_condition("fds_xmbm", projects());
        show_buildings_of({});
        place->after_change("fds_xmbm", [this](DataRow row) {
            show_buildings_of(row["fds_xmbm"].text().trimmed());
            row.set("fds_dlbm", "");
        });
        confirm->setEnabled(false);
        tick_all->setEnabled(false);
        store_on_click(tick_all, [this](bool ticked) {
            for (const DataRow row : residents->rows())
                row.set("fdb_xzbz", ticked ? 1 : 0);
        });
    }

private:
    // The operator's projects that have units.
    static Sql projects() {
        return gs_sqxm("fds_xmbm"_sql) && "fds_xmbm in (select fds_xmbm from tb_zl_fczlb where fdb_scbs = 0)"_sql;
    }

    void show_buildings_of(const QString& project) {
        place->set_list_condition("fds_dlbm", "fds_xmbm = ?"_sql(project));
    }

    void search() {
        place->accept_text();
        const QString project = place->get("fds_xmbm").text().trimmed();
        const QString building = place->get("fds_dlbm").text().trimmed();
        f_setwhere(*residents, equals_if_given("v_tb_zl_fczlb.fds_xmbm"_sql, project) &&
                                   equals_if_given("v_tb_zl_fczlb.fds_dlbm"_sql, building) &&
                                   gs_sqxm("v_tb_zl_fczlb.fds_xmbm"_sql) && seen_);
        const bool found = residents->row_count() > 0;
        confirm->setEnabled(found);
        tick_all->setEnabled(found);
        tick_all->setChecked(found);
        if (!found)
            hint_when_empty(*residents, "没有找到符合条件的客户。");
    }

    // All or nothing: a text too long for the outbox stops the whole confirmation.
    void append_ticked() {
        residents->accept_text();
        if (!residents->current())
            return;
        sms::MessageEntry* entry = sms::open_entry();
        require(entry != nullptr, "请先打开短信信息录入窗口！");
        const sms::Message common{.scheduled = entry->scheduled_time(),
                                  .category = entry->category(),
                                  .category_name = sms::category_name(entry->category()),
                                  .submitted = get_datetime()};
        std::vector<sms::Message> messages;
        for (const DataRow row : residents->rows()) {
            if (row["fdb_xzbz"].integer() != 1)
                continue;
            sms::Message one = common;
            one.number = row["fds_sjhm"].text();
            one.text = sms::merged(entry->message_text(), recipient(row));
            try {
                sms::check_fits_outbox(one.number, one.text);
            } catch (const Refusal& refusal) {
                throw Refusal(refusal.text(), "客户：" + row["tb_zl_khdab_fds_khmc"].text());
            }
            messages.push_back(one);
        }
        for (const sms::Message& one : messages)
            sms::add_to_list(entry->list(), one);
        close_with({});
    }

protected:
    virtual sms::Recipient recipient(DataRow row) const {
        return {.name = row["tb_zl_khdab_fds_khmc"].text(),
                .project = row["v_tb_zl_fczlb_fds_xmmc"].text(),
                .building = row["v_tb_zl_fczlb_fds_dlmc"].text(),
                .room = row["v_tb_zl_fczlb_fds_fjh"].text()};
    }

    DataWindow* residents;

private:
    const Sql seen_;
    DataWindow* place = grid("dw_2", "d_dx_fccx");
    QCheckBox* tick_all = named("cbx_1", new QCheckBox("全选"));
    uo_cmd_pic* find = named("pb_3", new uo_cmd_pic("查找", "find.gif", [this] { search(); }));
    uo_cmd_pic* confirm = named("pb_1", new uo_cmd_pic("确定", "ok.gif", [this] { append_ticked(); }));
    uo_cmd_pic* leave = named("pb_2", new uo_cmd_pic("退出", "exit.gif", [this] { close_with(""); }));
};

} // namespace

// Buyers who owe money; "{金额}" becomes what each owes on the unit. What a membership owes is on no unit, so none is
// listed.
class w_dx_khcz final : public RecipientFinder {
public:
    w_dx_khcz() : RecipientFinder("d_dx_khdab", own_deal_records("v_cw_qkmxb.fds_djbh"_sql, Memberships::left_out)) {}

private:
    sms::Recipient recipient(DataRow row) const override {
        sms::Recipient one = RecipientFinder::recipient(row);
        one.owed = row["fdn_sqje"].number();
        return one;
    }
};

REGISTER_WINDOW(w_dx_khcz);

// The residents of the units; of a unit sold, those whose sale the operator may see.
class w_dx_khcz2 final : public RecipientFinder {
public:
    w_dx_khcz2() : RecipientFinder("d_dx_khdab2", unit_of_own_deal("v_tb_zl_fczlb.fds_fcbm"_sql)) {}
};

REGISTER_WINDOW(w_dx_khcz2);
