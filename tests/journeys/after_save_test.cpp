// Where the keyboard stands once a save has locked the form that it was typing in.

#include "journeys/contents.h"
#include "shell/frame/modules.h"
#include "support/office/sales_office.h"

namespace {

struct Deal {
    const char* window;
    const char* customer;  // the form that holds 客户名称
    const char* magnifier; // opens the unit search
    const char* detail;    // the form that the last field is typed in
    const char* field;     // and that field
    const char* value;
    const char* list; // the list of the window's records
};

const Deal deals[] = {
    {"w_xs_xsdj", "dw_2", "cb_fjh", "dw_3", "fds_fsbm", "按揭", "dw_1"},
    {"w_xs_yydj", "dw_1", "cb_11", "dw_3", "fds_yxlc", "3-5", "dw_6"},
};

class AfterSave : public SalesOffice {
protected:
    void enter(const Deal& deal, const QString& buyer) {
        const int floor = ++floors_;
        sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = floor, .unit_price = 10000});
        desk.click("新增");
        desk.fill(deal.customer, {{"fds_khmc", buyer}});
        desk.click(deal.magnifier);
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("uo_1", "1-" + QString::number(floor) + "01");
        desk.click("查找");
        desk.double_click("dw_1", 1);
        desk.fill(deal.detail, {{deal.field, deal.value}});
    }

private:
    int floors_ = 9;
};

DB_TEST_F(AfterSave, a_save_by_its_key_leaves_the_cursor_on_the_row_saved_in_the_list) {
    sit_down(salesperson);
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.window);
        desk.open(deal.window);
        const QString first = QString("%1甲").arg(deal.window), second = QString("%1乙").arg(deal.window);
        for (const QString& buyer : {first, second}) {
            enter(deal, buyer);
            desk.select(deal.customer, 1, "fds_khmc");
            ASSERT_EQ(desk.focused(), QString(deal.customer) + ".fds_khmc");
            desk.press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(desk.focused(), deal.list);
            EXPECT_EQ(desk.shown(deal.list, "tb_kh_khzlb_fds_khmc"), buyer);
        }
        // From there ↑ goes to the record saved before it.
        desk.press(Qt::Key_Up);
        EXPECT_EQ(desk.shown(deal.list, "tb_kh_khzlb_fds_khmc"), first);
        desk.close();
    }
}

DB_TEST_F(AfterSave, a_save_refused_leaves_the_cursor_where_the_refusal_put_it) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "赵先生"}});
    desk.select("dw_2", 1, "fds_khmc");
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(desk.read_box(), "请选择要购买的房间！");
    EXPECT_EQ(desk.focused(), "dw_2.fds_khmc");
    desk.run([&] { desk.window()->close_with(null); });
}

// Each window of the menus that adds a record, saved by its key from the field where adding left the cursor: whether
// the save stores it or refuses it, the cursor is not left in a form that takes no typing.
DB_TEST_F(AfterSave, no_window_leaves_the_cursor_in_a_field_that_its_save_locked) {
    desk.allow_errors();
    QStringList walked;
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window) || walked.contains(item.window))
                continue;
            walked << item.window;
            SCOPED_TRACE(item.window.toStdString());
            desk.open(item.window);
            while (!desk.read_box().isEmpty()) {
            }
            if (!desk.window() || !desk.can_click("新增") || !desk.can_click("保存")) {
                while (desk.window())
                    desk.run([this] { desk.window()->close_with(null); });
                continue;
            }
            desk.click("新增");
            while (!desk.read_box().isEmpty()) {
            }
            if (desk.window() && desk.focused().contains('.')) {
                desk.press(Qt::Key_S, Qt::ControlModifier);
                while (!desk.read_box().isEmpty()) {
                }
                // A list that the save locked is the list of its records, which ↑ and ↓ work.
                if (const QString at = desk.focused(); desk.window() && at.contains('.')) {
                    const DataWindow& view = desk.grid(at.section('.', 0, 0));
                    EXPECT_TRUE(!view.is_read_only() || table_of(view)) << at.toStdString();
                }
            }
            while (desk.window())
                desk.run([this] { desk.window()->close_with(null); });
        }
    EXPECT_GT(walked.size(), 20);
}

} // namespace
