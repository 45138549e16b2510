#include "support/office/sales_office.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

namespace {

const QString save_first = "有数据尚未保存，你需要保存吗？";

// A record being typed in a window with a search above it, and each way out of it: the question stands before anything
// behind it moves, and its answer settles the record before the way out goes on.
class LeavingARecord : public SalesOffice {
protected:
    // A window of the kind: its list of the records found and the form where the buyer is typed; how a record is
    // typed whole, or so that its save is refused; and how many records of a buyer are stored.
    struct Kind {
        const char* window;
        QString list, form, buyer_column;
        std::function<void(int record, bool whole)> type_rest;
        QString refusal;
        // Where they are stored.
        const char* table;
    };

    // What the operator sees of the window: the list's rows and the one current, the panes' sizes, the record's buyer
    // and where the cursor is.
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

    Seen seen(const Kind& kind) const {
        Seen now{.listed = desk.column(kind.list, "tb_kh_khzlb_fds_khmc"),
                 .current = desk.grid(kind.list).current_row(),
                 .buyer = desk.shown(kind.form, kind.buyer_column),
                 .cursor = desk.focused()};
        for (const QSplitter* splitter : desk.window()->findChildren<QSplitter*>())
            now.panes.push_back(splitter->sizes());
        return now;
    }
};

DB_TEST_F(LeavingARecord, each_way_out_asks_before_anything_moves_and_goes_on_as_answered) {
    add_sale(add_customer(), unit(1));
    add_reservation(add_customer("李四"), "", {{"fds_yybh", "000012"}});
    sit_down(salesperson);
    const QStringList rooms{"1-102", "1-201", "1-202", "1-301", "1-302", "1-401", "1-402"};
    const Kind kinds[] = {
        {.window = "w_xs_xsdj",
         .list = "dw_1",
         .form = "dw_2",
         .buyer_column = "fds_khmc",
         .type_rest =
             [&, this](int record, bool whole) {
                 if (!whole)
                     return;
                 pick_unit(rooms[record]);
                 desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
             },
         .refusal = "请选择要购买的房间！",
         .table = "tb_xs_xsdjb"},
        {.window = "w_xs_yydj",
         .list = "dw_6",
         .form = "dw_1",
         .buyer_column = "fds_khmc",
         .type_rest =
             [this](int record, bool whole) {
                 desk.fill("dw_3", {{"fds_dlbm", "1号楼"}, {"fds_yxlc", "3-5"}});
                 desk.fill("dw_2", {{"fds_yybh", whole ? QString("A%1").arg(record) : QString("000012")}});
             },
         .refusal = "认购编号重复，请检查！",
         .table = "tb_xs_yydjb"},
    };
    enum class Way { find, find_by_key, add, row, exit };
    const struct {
        const char* what;
        Way way;
    } ways[] = {
        {"查找", Way::find}, {"Alt+F", Way::find_by_key}, {"新增", Way::add}, {"a row", Way::row}, {"退出", Way::exit}};
    // Yes saves a record typed whole; where its save is refused nothing goes on.
    enum class Said { no, called_off, yes_refused, yes };
    const struct {
        const char* what;
        Said said;
    } answers[] = {{"否", Said::no}, {"Esc", Said::called_off}, {"是 refused", Said::yes_refused}, {"是", Said::yes}};

    for (const Kind& kind : kinds)
        for (int saved_records = 0; const auto& way : ways)
            for (const auto& answer : answers) {
                SCOPED_TRACE(std::string(kind.window) + ", " + way.what + ", " + answer.what);
                const QString buyer = QString("赵敏%1%2%3").arg(&kind - kinds).arg(int(way.way)).arg(int(answer.said));
                desk.open(kind.window);
                desk.click("查找");
                desk.click("新增");
                desk.fill(kind.form, {{kind.buyer_column, buyer}});
                kind.type_rest(saved_records, answer.said != Said::yes_refused);
                desk.fill(kind.form, {{kind.buyer_column, buyer}});
                const Seen before = seen(kind);
                const QPointer<QWidget> field = QApplication::focusWidget();
                const int listed = desk.grid(kind.list).row_count();
                switch (way.way) {
                case Way::find: desk.click("查找"); break;
                case Way::find_by_key: desk.press(Qt::Key_F, Qt::AltModifier); break;
                case Way::add: desk.click("新增"); break;
                case Way::row: desk.select(kind.list, 1); break;
                case Way::exit: desk.click("退出"); break;
                }
                // The box has the keyboard, and the window keeps the field for when it goes.
                Seen standing = seen(kind);
                EXPECT_EQ(std::exchange(standing.cursor, before.cursor), "QPushButton");
                EXPECT_EQ(standing, before);
                EXPECT_EQ(desk.window()->focusWidget(), field);

                const auto stored = [&] {
                    return sqlca
                        .value("select count(*) from {} d join tb_kh_khzlb k on k.fds_khbm = d.fds_khbm "
                               "where k.fds_khmc = ?"_sql(Sql::table(kind.table), buyer))
                        .integer();
                };
                const auto leave = [&] {
                    if (desk.window_class() == kind.window) {
                        desk.close();
                        desk.read_box();
                    }
                };
                if (answer.said == Said::called_off) {
                    desk.answer(save_first, Qt::Key_Escape);
                    EXPECT_EQ(seen(kind), before);
                    EXPECT_EQ(stored(), 0);
                    leave();
                    continue;
                }
                desk.answer(save_first, answer.said == Said::no ? Answer::no : Answer::yes);
                if (answer.said == Said::yes_refused) {
                    desk.see(kind.refusal);
                    EXPECT_EQ(desk.window_class(), kind.window);
                    EXPECT_EQ(seen(kind).listed, before.listed);
                    EXPECT_EQ(seen(kind).buyer, buyer);
                    EXPECT_EQ(stored(), 0);
                    leave();
                    continue;
                }
                // The button that the key pressed comes up as a click does.
                if (way.way == Way::find_by_key)
                    desk.run([] { QTest::qWait(250); });
                const bool saved = answer.said == Said::yes;
                EXPECT_EQ(stored(), saved ? 1 : 0);
                saved_records += saved;
                switch (way.way) {
                case Way::find:
                case Way::find_by_key:
                    EXPECT_EQ(desk.grid(kind.list).row_count(), listed + saved);
                    EXPECT_EQ(seen(kind).buyer, seen(kind).listed.value(0));
                    break;
                case Way::add:
                    EXPECT_EQ(seen(kind).buyer, "");
                    EXPECT_EQ(seen(kind).current, 0);
                    break;
                case Way::row: EXPECT_EQ(seen(kind).buyer, seen(kind).listed.value(0)); break;
                case Way::exit: EXPECT_NE(desk.window_class(), kind.window);
                }
                leave();
            }
}

// A key pressed in another window over the record is that window's: its Alt+F searches there and asks nothing of
// the sale behind it, whose 查找 bears the same key.
DB_TEST_F(LeavingARecord, a_key_pressed_in_another_window_over_the_record_is_that_windows) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "钱多多"}});
    QDialog over;
    auto* find = new QPushButton("查找(&F)", &over);
    int searched = 0;
    QObject::connect(find, &QPushButton::clicked, [&searched] { ++searched; });
    desk.run([&] {
        over.show();
        over.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&over));
        QTest::keyClick(find, Qt::Key_F, Qt::AltModifier);
        QTest::qWait(250);
    });
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "钱多多");
}

} // namespace
