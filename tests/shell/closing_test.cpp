#include "support/office/sales_office.h"

#include <QMdiArea>
#include <QTabBar>
#include <QTest>

namespace {

// Pinyin that the input method shows in a field, before the operator has picked a word.
const QString pinyin = "zongbu";

// The ways a window closes: its exit button, its close box (a sheet's tab, a dialog's title bar), the frame's key for
// the sheet in front, and the frame itself, which closes its sheets.
enum class Way { exit_button, close_box, close_key, frame };

// A field of a window that asks before closing, blank to begin with.
struct Field {
    const char* title;
    QStringList menu;
    // From the window just opened, to the field opened for typing.
    std::function<void(Desk&)> open_editing;
    QString view, column;
    QString question;
    std::function<Value()> stored;
    // A dialog, which has neither a tab nor the frame's key, and stays once it has saved.
    bool dialog = false;
};

class Closing : public SalesOffice {
protected:
    Closing() {
        add_sale(customer, unit(1));
        sqlca.update("tb_gy_czyb", {{"fds_bz", ""}}, "fds_czybm = ?"_sql(salesperson));
        sqlca.update("tb_zl_fksjb", {{"fds_sjzy", ""}}, {});
        sqlca.update("tb_zl_fczlb", {{"fds_bz", ""}}, {});
        sqlca.update("tb_gy_xtcsb", {{"fds_dybt", ""}}, {});
        log_in();
    }

    void close(Way way, const Field& field) {
        switch (way) {
        case Way::exit_button: return desk.click("退出");
        case Way::close_box:
            if (field.dialog)
                return desk.close();
            return desk.run([] {
                auto* tabs = find_window("w_frame")->findChild<QMdiArea*>()->findChild<QTabBar*>();
                QTest::mouseClick(tabs->tabButton(tabs->currentIndex(), QTabBar::RightSide), Qt::LeftButton);
            });
        case Way::close_key: return desk.press(Qt::Key_F4, Qt::ControlModifier);
        case Way::frame: desk.menu({"系统", "退出系统"}); return desk.answer("结束 房地产销售管理系统?", Answer::yes);
        }
    }

    // What the field shows: its editor's text, or its cell's once a grid has put the editor away.
    QString shown(const Field& field) const {
        const DataWindow& view = desk.grid(field.view);
        const QWidget* editor = view.editor(field.column);
        if (!editor)
            return view.get(field.column).text();
        return editor->property(editor->property("plainText").isValid() ? "plainText" : "text").toString();
    }

    // Windows that ask before closing, each with a blank field of its own.
    std::vector<Field> fields() const {
        const QString sale = sqlca.value("select fds_xsdjh from tb_xs_xsdjb"_sql).text();
        const QString events = method(sale_type::contracted, purchase_mode::lump_sum);
        return {
            {"客户管理",
             {"客户管理", "客户管理"},
             [](Desk& desk) {
                 desk.fill("uo_2", "张三");
                 desk.click("查找");
                 desk.click("修改");
             },
             "dw_1",
             "fds_gzdw",
             "要先保存数据吗？",
             [=, this] { return sqlca.value("select fds_gzdw from tb_kh_khzlb where fds_khbm = ?"_sql(customer)); }},
            {"付款方式设置",
             {"资料管理", "付款方式定义"},
             [](Desk& desk) {
                 desk.select("tv_1", {"住宅", "签约", "一次性付款", "一次性付款"});
                 desk.click("修改");
             },
             "dw_1",
             "fds_sjzy",
             "有数据未存盘, 退出前是否存盘 ?",
             [=, this] {
                 return sqlca.value(
                     "select fds_sjzy from tb_zl_fksjb where fds_fsbm = ? order by fds_sjbm"_sql(events));
             }},
            {"人事档案信息",
             {"基础数据", "人事档案信息"},
             [](Desk& desk) {
                 desk.select("tv_1", {"[XS01] 王芳"});
                 desk.click("修改");
             },
             "dw_1",
             "fds_bz",
             "要先保存数据吗？",
             [=, this] { return sqlca.value("select fds_bz from tb_gy_czyb where fds_czybm = ?"_sql(salesperson)); }},
            {"销售登记",
             {"销售管理", "销售登记"},
             [](Desk& desk) {
                 desk.click("查找");
                 desk.click("修改");
                 desk.turn_to("签约信息");
             },
             "dw_8",
             "fds_bz",
             "有数据尚未保存，你需要保存吗？",
             [=, this] { return sqlca.value("select fds_bz from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale)); }},
            {"系统参数",
             {"系统管理", "系统参数"},
             [](Desk&) {},
             "dw_2",
             "fds_dybt",
             "数据已经发生改变要保存吗?",
             [] { return sqlca.value("select fds_dybt from tb_gy_xtcsb"_sql); },
             true},
            {"房产资料",
             {"资料管理", "房间资料"},
             [](Desk& desk) {
                 desk.select("tv_1", {"滨江花园", "1号楼"});
                 desk.click("修改");
             },
             "dw_1",
             "fds_bz",
             "要先保存数据吗？",
             [=, this] { return sqlca.value("select fds_bz from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))); }},
        };
    }

    const QString customer = add_customer("张三");
};

// The word shown is taken as typed, however the window closes: the question comes as for the exit button. Yes saves
// it as shown, No drops it, and Esc keeps the window with it in the field.
DB_TEST_F(Closing, every_way_of_closing_asks_about_a_word_still_being_composed) {
    for (const Field& field : fields()) {
        SCOPED_TRACE(field.title);
        const auto open = [&] {
            desk.menu(field.menu);
            field.open_editing(desk);
            desk.select(field.view, 1, field.column);
            desk.compose(pinyin, {});
        };
        for (const Way way : {Way::exit_button, Way::close_box, Way::close_key, Way::frame}) {
            if (field.dialog && (way == Way::close_key || way == Way::frame))
                continue;
            SCOPED_TRACE(int(way));
            open();
            const QString window = desk.window_class();
            close(way, field);
            desk.answer(field.question, Qt::Key_Escape);
            ASSERT_EQ(desk.window_class(), window);
            EXPECT_EQ(shown(field), pinyin);
            close(Way::close_box, field);
            desk.answer(field.question, Answer::no);
            EXPECT_NE(desk.window_class(), window);
            EXPECT_EQ(field.stored().text(), "");
        }
        open();
        close(Way::close_box, field);
        desk.answer(field.question, Answer::yes);
        if (field.dialog) {
            desk.see("保存成功!");
            desk.close();
        }
        EXPECT_EQ(field.stored().text(), pinyin);
    }
}

// The key that saves leaves the keyboard in the field, and the word shown there is saved as the button saves it; the
// window then closes without asking. 房产资料 offers to save only once a word has been entered, by key or button.
DB_TEST_F(Closing, the_save_key_takes_a_word_still_being_composed) {
    for (const Field& field : fields()) {
        if (field.dialog || QString(field.title) == "房产资料")
            continue;
        SCOPED_TRACE(field.title);
        desk.menu(field.menu);
        field.open_editing(desk);
        desk.select(field.view, 1, field.column);
        desk.compose(pinyin, {});
        desk.press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(field.stored().text(), pinyin);
        EXPECT_EQ(shown(field), pinyin);
        const QString window = desk.window_class();
        close(Way::close_box, field);
        EXPECT_NE(desk.window_class(), window);
    }
}

} // namespace
