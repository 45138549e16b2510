#include "framework/filter/paste.h"

#include "framework/sheet.h"
#include "platform/runtime/popup.h"

// Lists some texts under a heading, and returns the one that is chosen.
class w_paste final : public wroot_response {
public:
    struct Parameter {
        QString heading;
        QStringList texts;
    };

    explicit w_paste(const Parameter& offer) : wroot_response({.title = "请选择粘贴值", .size = {440, 380}}) {
        values->set_definition({.columns = {{.name = "item", .type = Type::text, .label = offer.heading}}});
        for (const QString& text : offer.texts)
            values->insert_row({{"item", text}});
        values->on_double_click([this](DataRow, const QString&) { paste(); });
        lay_out(Row{Grow{values}, Column{button("cb_paste", "&P.粘贴", [this] { paste(); }),
                                         button("cb_cancel", "&C.放弃", [this] { close(); }), stretch}});
    }

private:
    void paste() { close_with(values->current()["item"]); }

    DataWindow* values = grid("dw_1", {});
};

REGISTER_WINDOW(w_paste);

void m_cpq_rbutton_paste(ConditionGrid& grid, const std::function<QStringList()>& existing) {
    const DataRow row = grid.current();
    const auto paste = [row, existing] {
        if (const Value chosen = open_window("w_paste", w_paste::Parameter{row.shown("column1"), existing()});
            !chosen.is_null())
            row.enter("value", chosen);
    };
    pop_up({{"&V.取现有值", paste, existing != nullptr},
            {"&D.清除本列", [&grid, row] { grid.remove_condition(row); }},
            {"&N.返回", [] {}}});
}
