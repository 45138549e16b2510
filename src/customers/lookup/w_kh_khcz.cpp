#include "controls/inputs/edits.h"
#include "customers/customer/customer.h"
#include "framework/sheet.h"
#include "platform/views/grid/hint.h"

#include <QShortcut>

// Finds one customer among those that meet the opener's `where`, and returns his code.
class w_kh_khcz final : public wroot_sheet {
public:
    // The customers that it may find.
    using Parameter = Sql;

    explicit w_kh_khcz(const Sql& among)
        : wroot_sheet({.title = "客户查找", .picture = "04_05_4.gif", .modal = true, .size = {900, 520}}),
          is_where(among) {
        lay_out(Column{Row{"查找(F5)：", Grow(typed), button("cb_3", "查找(&F)", [this] { search(); }), stretch},
                       customers,
                       Row{stretch, button("cb_1", "确定(&O)", [this] { choose(customers->current()); }),
                           button("cb_2", "退出(&E)", [this] { close(); })}});
        hint_when_empty(*customers, "输入查找内容，再单击“查找”。");
        set_result("");
        customers->on_double_click([this](DataRow row, const QString&) { choose(row); });
        when(typed, &QLineEdit::returnPressed, [this] { search(); });
        when(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, [this] { typed->setFocus(Qt::TabFocusReason); });
        typed->setFocus();
    }

private:
    void search() {
        require(!typed->text().trimmed().isEmpty(), "请输入查询条件！");
        f_setwhere_and_go_to_first(*customers, selectable_customers() && is_where && customers_matching(typed->text()));
    }

    void choose(DataRow customer) {
        if (customer)
            close_with(customer["fds_khbm"]);
    }

    const Sql is_where;
    uo_xp_textbox* typed = named("uo_2", new uo_xp_textbox);
    DataWindow* customers = grid("dw_1", "d_kh_khxxll");
};

REGISTER_WINDOW(w_kh_khcz);
