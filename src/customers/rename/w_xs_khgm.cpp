#include "customers/rename/w_xs_khgm.h"

#include "customers/customer/customer_form.h"
#include "framework/sheet.h"

// Moves a reservation or sale from its buyer to another. Returns the new buyer's code once that is stored, and
// otherwise nothing.
class w_xs_khgm final : public wroot_sheet {
public:
    using Parameter = RenameRequest;

    explicit w_xs_khgm(const RenameRequest& request)
        : wroot_sheet({.title = "客户更名", .picture = "05_02_3.gif", .modal = true, .size = {940, 560}}),
          deal(request.deal), old_buyer(request.buyer), salesman(request.salesman), held_state(state_given_by(deal)) {
        lay_out(Column{Group{"更名信息", Row{Grow(Column{buyer, change}), Column{lookup, stretch}}},
                       Grow(Group{"更名历史", history}),
                       Row{stretch, button("cb_1", "确定(&O)", [this] { saving_record([this] { save(); }); }),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        f_setwhere(*history, "fds_sjbm = ?"_sql(deal));

        derive_from_name(*buyer, ContactPerson::always);
        start_new_customer(*buyer, held_state, {{"fds_xmbm", request.project}, {"fds_gsxm", request.credited_project}});
        change->insert_row(
            {{"fds_sjbm", deal}, {"fds_sjlx", deal.left(1)}, {"fds_khbm", old_buyer}, {"fdd_gmrq", f_getsysdate()}});
        edits({buyer, change});
        set_editing(true);
        buyer->focus_on("fds_khmc");
    }

private:
    // The close box closes as 退出 does: nothing typed here is stored until 确定.
    bool closequery() override { return true; }

    void save() {
        accept_edits();
        check_customer(*buyer);
        QString code;
        transact("更名失败！", [&] {
            // Another desk may have cancelled it while the dialog was open.
            if (deal.startsWith(deal_kind::sale))
                require_live_sale(deal);
            else
                require_live_reservation(deal);
            require(!is_taken_over(), "该记录已经转销售，不能修改！");
            transact("保存客户资料失败！", [&] { code = store_customer(*buyer, salesman); });
            transact("保存更名资料失败！", [&] { record_change(code); });
            if (!hand_over(code))
                throw Refusal("更名失败！", "该单据的客户已经改变，请重新打开单据。");
        });
        show_saved(code);
    }
    QString saved_record() const override { return buyer->get("fds_khbm").text(); }
    void show_saved(const QString& code) override { close_with(code); }

    void record_change(const QString& new_buyer) {
        QString key = deal + old_buyer;
        // He may have got the deal back, and be giving it up again.
        if (sqlca.exists("select 1 from tb_xs_khgmb where fds_gmbm = ?"_sql(key)))
            key = next_code("tb_xs_khgmb", "fds_gmbm", key, 2, 2);
        change->current().set(
            {{"fds_gmbm", key}, {"fds_ghkhbm", new_buyer}, {"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}});
        change->save();
    }

    // A reservation that a sale has taken over goes on with the sale's buyer, whom only the sale may change.
    bool is_taken_over() const { return deal.startsWith(deal_kind::reservation) && reservation_sold(deal); }

    // False when the deal is no longer the old buyer's.
    bool hand_over(const QString& new_buyer) const {
        const bool is_sale = deal.startsWith(deal_kind::sale);
        const Sql this_deal = is_sale ? "fds_xsdjh = ?"_sql(deal) : "fds_yybm = ?"_sql(deal);
        return sqlca.update(is_sale ? "tb_xs_xsdjb" : "tb_xs_yydjb", {{"fds_khbm", new_buyer}},
                            this_deal && "fds_khbm = ?"_sql(old_buyer)) == 1;
    }

    // The new buyer holds the deal, and takes the state that it gives; the old one keeps his.
    const QString deal, old_buyer, salesman, held_state;
    DataWindow* buyer = grid("dw_1", "d_xs_yydj_kh");
    DataWindow* change = grid("dw_2", "d_xs_khgm_detail");
    DataWindow* history = grid("dw_3", "d_xs_khgm_sheet");
    QWidget* lookup = named("cb_5", customer_button([this] { take_customer(*buyer, look_up_customer(), held_state); }));
};

REGISTER_WINDOW(w_xs_khgm);
