#include "property/generation/w_zl_lrdgz.h"

#include "controls/inputs/edits.h"
#include "framework/sheet.h"

// Asks for the one value that a batch entry writes into a column; returns it, or null. That is a unit type's code (""
// if there is none), a layout's dictionary code, or the text typed.
class w_zl_lrdgz final : public wroot_response {
public:
    using Parameter = ValueRequest;

    explicit w_zl_lrdgz(const ValueRequest& asked)
        : wroot_response({.title = "数据录入", .size = {420, 0}}),
          asks_unit_type(std::holds_alternative<UnitTypeOf>(asked.asks)),
          picking(!std::holds_alternative<TypedText>(asked.asks)) {
        lay_out(Row{Grow{Column{"请输入" + asked.label + "：", text, pick, stretch}},
                    Column{button("cb_3", "确定(&O)", [this] { ue_action_ok(); }),
                           button("cb_2", "关闭(&C)", [this] { close(); }), stretch}});
        text->setVisible(!picking);
        pick->setVisible(picking);
        if (picking) {
            offer(asked);
            return;
        }
        if (const int limit = std::get<TypedText>(asked.asks).length; limit > 0)
            text->of_limit(limit);
        text->setText(asked.initial);
        text->selectAll();
        text->setFocus();
        // The one field: Enter takes what is typed, rather than moving on to 确定.
        when(text, &QLineEdit::returnPressed, [this] { ue_action_ok(); });
    }

private:
    void offer(const ValueRequest& asked) {
        if (const auto* unit_type = std::get_if<UnitTypeOf>(&asked.asks))
            pick->set_list_condition("fds_hxbm", "fds_xmbm = ? and fdb_scbs = 0"_sql(unit_type->project));
        else
            pick->set_definition("d_tx_pllr");
        pick->insert_row({{"fds_hxbm", first_unit_type()}});
        pick->set_read_only(false);
        pick->focus_on();
    }

    Value first_unit_type() { return asks_unit_type ? Value(pick->list("fds_hxbm").row(1)["fds_hxbm"].text()) : null; }

    void ue_action_ok() override {
        if (!picking)
            return close_with(text->text());
        require(pick->accept_text(), {});
        const Value picked = pick->get("fds_hxbm");
        close_with(picked.is_blank() ? first_unit_type() : picked);
    }

    const bool asks_unit_type, picking;
    uo_xp_textbox* text = named("sle_1", new uo_xp_textbox);
    DataWindow* pick = grid("dw_1", "d_hx_pllr");
};

REGISTER_WINDOW(w_zl_lrdgz);
