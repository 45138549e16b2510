#include "support/office/sales_office.h"

#include <QApplication>
#include <QPointer>
#include <QSplitter>
#include <QTest>

namespace {

const QString save_first = "有数据尚未保存，你需要保存吗？";

// A sale being typed in 销售登记, and each way out of it: the question stands before anything behind it moves, and
// its answer settles the sale before the way out goes on.
class LeavingASale : public SalesOffice {
protected:
    // What the operator sees of the window: the list's rows and the one current, the panes' sizes, the sale's buyer and
    // where the cursor is.
    struct Seen {
        QStringList listed;
        int current = 0;
        std::vector<QList<int>> panes;
        QString buyer, cursor;
        bool operator==(const Seen&) const = default;
        friend void PrintTo(const Seen& seen, std::ostream* out) {
            QStringList panes;
            for (const QList<int>& sizes : seen.panes)
                for (const int size : sizes)
                    panes << QString::number(size);
            *out << QString("listed %1, current %2, panes %3, buyer %4, cursor %5")
                        .arg(seen.listed.join(' '), QString::number(seen.current), panes.join(' '), seen.buyer,
                             seen.cursor)
                        .toStdString();
        }
    };

    Seen seen() const {
        Seen now{.listed = desk.column("dw_1", "tb_kh_khzlb_fds_khmc"),
                 .current = desk.grid("dw_1").current_row(),
                 .buyer = desk.shown("dw_2", "fds_khmc"),
                 .cursor = desk.focused()};
        for (const QSplitter* splitter : desk.window()->findChildren<QSplitter*>())
            now.panes.push_back(splitter->sizes());
        return now;
    }

    static int stored_sales_of(const QString& buyer) {
        return sqlca
            .value("select count(*) from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm "
                   "where k.fds_khmc = ?"_sql(buyer))
            .integer();
    }

    bool window_open() const { return desk.window_class() == "w_xs_xsdj"; }
};

DB_TEST_F(LeavingASale, each_way_out_asks_before_anything_moves_and_goes_on_as_answered) {
    add_sale(add_customer(), unit(1));
    sit_down(salesperson);
    enum class Way { find, find_by_key, add, row, exit };
    const struct {
        const char* what;
        Way way;
    } ways[] = {
        {"查找", Way::find}, {"Alt+F", Way::find_by_key}, {"新增", Way::add}, {"a row", Way::row}, {"退出", Way::exit}};
    // Yes with the sale whole saves it; with no unit picked the save is refused and nothing goes on.
    enum class Said { no, called_off, yes_refused, yes };
    const struct {
        const char* what;
        Said said;
    } answers[] = {{"否", Said::no}, {"Esc", Said::called_off}, {"是 refused", Said::yes_refused}, {"是", Said::yes}};

    const QStringList rooms{"1-102", "1-201", "1-202", "1-301", "1-302", "1-401", "1-402"};
    for (int unsold = 0; const auto& way : ways) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(way.what) + ", " + answer.what);
            const QString buyer = QString("赵敏%1%2").arg(int(way.way)).arg(int(answer.said));
            if (window_open()) {
                desk.close();
                desk.read_box();
            }
            desk.open("w_xs_xsdj");
            desk.click("查找");
            desk.click("新增");
            desk.fill("dw_2", {{"fds_khmc", buyer}});
            if (answer.said != Said::yes_refused) {
                pick_unit(rooms[unsold]);
                desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
            }
            desk.fill("dw_2", {{"fds_lxdh", QString("8888%1%2").arg(int(way.way)).arg(int(answer.said))}});
            const Seen before = seen();
            const QPointer<QWidget> field = QApplication::focusWidget();
            const int sales = sqlca.value("select count(*) from tb_xs_xsdjb"_sql).integer();
            switch (way.way) {
            case Way::find: desk.click("查找"); break;
            case Way::find_by_key: desk.press(Qt::Key_F, Qt::AltModifier); break;
            case Way::add: desk.click("新增"); break;
            case Way::row: desk.select("dw_1", 1); break;
            case Way::exit: desk.click("退出"); break;
            }
            // The box has the keyboard, and the window keeps the field for when it goes.
            Seen standing = seen();
            EXPECT_EQ(std::exchange(standing.cursor, before.cursor), "QPushButton");
            EXPECT_EQ(standing, before);
            EXPECT_EQ(desk.window()->focusWidget(), field);
            if (answer.said == Said::called_off) {
                desk.answer(save_first, Qt::Key_Escape);
                EXPECT_EQ(seen(), before);
                EXPECT_EQ(stored_sales_of(buyer), 0);
                continue;
            }
            desk.answer(save_first, answer.said == Said::no ? Answer::no : Answer::yes);
            if (answer.said == Said::yes_refused) {
                desk.see("请选择要购买的房间！");
                EXPECT_TRUE(window_open());
                EXPECT_EQ(seen().listed, before.listed);
                EXPECT_EQ(seen().buyer, buyer);
                EXPECT_EQ(stored_sales_of(buyer), 0);
                continue;
            }
            // The button that the key pressed comes up as a click does.
            if (way.way == Way::find_by_key)
                desk.run([] { QTest::qWait(250); });
            const bool saved = answer.said == Said::yes;
            EXPECT_EQ(stored_sales_of(buyer), saved ? 1 : 0);
            unsold += saved;
            switch (way.way) {
            case Way::find:
            case Way::find_by_key:
                EXPECT_EQ(desk.grid("dw_1").row_count(), sales + saved);
                EXPECT_EQ(seen().buyer, seen().listed.value(0));
                break;
            case Way::add:
                EXPECT_EQ(seen().buyer, "");
                EXPECT_EQ(seen().current, 0);
                break;
            case Way::row: EXPECT_EQ(seen().buyer, seen().listed.value(0)); break;
            default: EXPECT_FALSE(window_open());
            }
        }
    }
}

} // namespace
