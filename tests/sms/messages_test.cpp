#include "functions/export_import.h"
#include "functions/server.h"
#include "platform/db/watch.h"
#include "platform/files/table.h"
#include "sms/entry/entry.h"
#include "sms/outbox/outbox.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressBar>
#include <set>

namespace {

TEST(Messages, merge_fields_are_filled_once_each) {
    const sms::Recipient zhang{.name = "张三", .project = "滨江花园", .building = "1号楼", .room = "1-101"};
    const struct {
        QString text;
        std::optional<Decimal> owed;
        QString merged;
    } cases[] = {
        {"{住户名称}您好，{住户名称}", {}, "张三您好，{住户名称}"},
        {"{管理区名}{大楼名称}{房间号}尚欠{金额}", Decimal::parse(u"12.50"), "滨江花园1号楼1-101尚欠￥12.5元"},
        {"尚欠{金额}", {}, "尚欠{金额}"},
        {"{金额}{金额}", Decimal::parse(u"100.00"), "￥100元{金额}"},
        {"{金额}", Decimal::parse(u"-3.10"), "￥-3.1元"},
        {"{房间}", {}, "{房间}"},
    };
    for (const auto& one : cases) {
        sms::Recipient recipient = zhang;
        recipient.owed = one.owed;
        EXPECT_EQ(sms::merged(one.text, recipient), one.merged) << one.text.toStdString();
    }
}

// A number typed is refused where one imported is warned of.
TEST(Messages, a_number_is_eleven_digits_or_more) {
    const QString wrong = "输入的接收手机号有错,请检查!";
    const struct {
        QString number, typed_refusal;
        bool doubtful;
    } cases[] = {
        {"", "请输入接收手机号!", true}, {"1380000000", wrong, true},     {"13800000000", "", false},
        {"abcdefghijk", wrong, true},    {"139 0000 0001", wrong, true},  {"138-0000-0000", wrong, true},
        {"139abc", wrong, true},         {"手机一二三四五", wrong, true}, {"1390000.0001", wrong, true},
        {"-1390000000", wrong, true},    {"+8613900000001", wrong, true}, {"１３９００００００01", wrong, true},
        {"8613900000001", "", false},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(sms::typed_number_refusal(one.number), one.typed_refusal) << one.number.toStdString();
        EXPECT_EQ(sms::is_doubtful_number(one.number), one.doubtful) << one.number.toStdString();
    }
}

TEST(Messages, an_import_keeps_the_order_leaves_out_what_it_warns_of_and_warns_in_the_files_order) {
    const std::vector<Values> rows = {
        {"13800000001", null}, {null, "张三"}, {" 13800000002 ", "李四"}, {"138-0000-0003", null}, {"12345", null}};
    const sms::ImportedNumbers found = sms::numbers_in(rows, 2);
    EXPECT_THAT(found.numbers, ElementsAre("13800000001", "13800000002"));
    EXPECT_THAT(found.warnings, ElementsAre("在 5 行的接收手机号:'138-0000-0003'有错,请检查!",
                                            "在 6 行的接收手机号:'12345'有错,请检查!"));

    // A long cell is quoted by its start, however long, and named by its place.
    for (const auto& [number, quoted] :
         {std::pair{QString(21, '1'), QString(21, '1')}, {QString(10'000'000, '1'), QString(40, '1') + "…"}}) {
        try {
            sms::numbers_in({{"13800000001"}, {number}}, 1);
            ADD_FAILURE() << "a number too long for the outbox was taken";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), "第2行第1列的“" + quoted + "”无法导入，文件中的数据均未导入！");
            EXPECT_EQ(refusal.detail, "“接收手机号”太长，最多 20 个字符（一个汉字算两个）。");
        }
    }
}

DB_TEST(Outbox, keys_come_from_the_database_and_are_never_given_again) {
    for (const char* number : {"13800000001", "13800000002", "13800000003"})
        sqlca.insert("tb_dx_dfxx", {{"fdv_sjhm", number}});
    const int last = sqlca.value("select max(fdv_dfxxid) from tb_dx_dfxx"_sql).integer();
    sqlca.execute("delete from tb_dx_dfxx where fdv_dfxxid = ?"_sql(last));
    sqlca.insert("tb_dx_dfxx", {{"fdv_sjhm", "13800000004"}});
    EXPECT_GT(sqlca.value("select max(fdv_dfxxid) from tb_dx_dfxx"_sql).integer(), last);
    EXPECT_EQ(sqlca.value("select count(distinct fdv_dfxxid) from tb_dx_dfxx where fdb_yfcs = 0"_sql).integer(), 3);

    sqlca.insert("tb_dx_dxlb", {{"fdv_lbmc", "催款"}});
    EXPECT_EQ(sqlca.value("select fdi_dxlb from tb_dx_dxlb"_sql).integer(), 1);
}

class Messaging : public SalesOffice {
protected:
    static QStringList outbox() {
        return sqlca.texts(R"(
            select fdv_sjhm || '|' || fdv_dxnr || '|' || fdi_dxlb || '|' || coalesce(fdv_dxlbmc, '') || '|' || fds_czybm
            from tb_dx_dfxx order by fdv_dfxxid
        )"_sql);
    }

    static void add_sent(int key, const QString& number, const DateTime& sent, const QString& submitter,
                         const QString& code = super_user_code) {
        sqlca.insert("tb_dx_yfxx", {{"fdv_dfxxid", key},
                                    {"fdv_sjhm", number},
                                    {"fdv_dxnr", "您好"},
                                    {"fdd_fssj", sent},
                                    {"fdv_tjrxm", submitter},
                                    {"fds_czybm", code}});
    }

    static void add_waiting(const QString& number, const DateTime& scheduled, const QString& code = super_user_code) {
        sqlca.insert("tb_dx_dfxx",
                     {{"fdv_sjhm", number}, {"fdv_dxnr", "您好"}, {"fdd_kssj", scheduled}, {"fds_czybm", code}});
    }

    void start_writing(const QString& text) {
        desk.open("w_dsfs");
        desk.click("短信录入");
        desk.fill("mle_1", text);
    }

    void add(const QString& number) {
        desk.fill("sle_1", number);
        desk.click("短信添加");
    }

    const DateTime now = get_datetime();
    const DateTime today{now.date()};
};

DB_TEST_F(Messaging, typed_numbers_are_queued_as_one_row_each) {
    start_writing("  您好  ");
    desk.click("短信发送");
    EXPECT_EQ(desk.window_class(), "w_qf_dxlr");
    // What an import warns of is refused as it is typed.
    for (const char* wrong : {"1380000000", "abcdefghijk", "139 0000 0001"}) {
        add(wrong);
        desk.see("输入的接收手机号有错,请检查!");
    }
    add(QString(21, '1'));
    desk.see("“接收手机号”太长，最多 20 个字符（一个汉字算两个）。");
    add("13800000001");
    add("13800000001");
    desk.fill("mle_1", QString(128, u'长'));
    add("13800000002");
    desk.see("“短信内容”太长，最多 255 个字符（一个汉字算两个）。");
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"), ElementsAre("您好", "您好"));
    EXPECT_THAT(desk.column("dw_1", "xh"), ElementsAre("1", "2"));

    desk.click("短信发送");
    desk.answer("是否发送2条短信？", Answer::no);
    EXPECT_THAT(outbox(), IsEmpty());
    sqlca.fail_statement(2);
    desk.click("短信发送");
    desk.answer("是否发送2条短信？", Answer::yes);
    desk.see("短信发送失败！");
    sqlca.fail_statement(0);
    EXPECT_THAT(outbox(), IsEmpty());
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);

    desk.click("短信发送");
    desk.answer("是否发送2条短信？", Answer::yes);
    EXPECT_EQ(desk.window_class(), "w_dsfs");
    EXPECT_THAT(outbox(), ElementsAre("13800000001|您好|0||00000000", "13800000001|您好|0||00000000"));
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13800000001", "13800000001"));
    EXPECT_EQ(
        sqlca.value("select count(*) from tb_dx_dfxx where fdd_kssj <= ? and fdd_tjsj >= ?"_sql(get_datetime(), now))
            .integer(),
        2);
}

// Messages whose commit went unanswered and were kept: the next 短信发送 is told so, the entry closes as after the
// sending, and the console lists them, once.
DB_TEST_F(Messaging, messages_whose_commit_went_unanswered_and_were_kept_are_listed_waiting) {
    start_writing("您好");
    add("13800000001");
    sqlca.doubt_next_commit();
    desk.click("短信发送");
    desk.answer("是否发送1条短信？", Answer::yes);
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("短信发送");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.window_class(), "w_dsfs");
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13800000001"));
    EXPECT_THAT(outbox(), ElementsAre("13800000001|您好|0||00000000"));
}

DB_TEST_F(Messaging, each_row_keeps_the_time_and_category_it_was_added_with) {
    sqlca.insert("tb_dx_dxlb", {{"fdv_lbmc", "交房通知"}, {"fdv_dxnr", "{住户名称}您好，请来交房。"}});
    start_writing("请来交房");
    // Taken as it is typed, to the second.
    const QDateTime later(QDate(2025, 1, 1), QTime(0, 0));
    desk.fill("em_1", "2025-01-01 00:00:00");
    add("13800000001");
    desk.click("cb_1");
    EXPECT_EQ(desk.window_class(), "w_dx_dxlbxz");
    desk.select("dw_1", 1);
    desk.click("选择确定");
    EXPECT_EQ(desk.text("mle_1"), "{住户名称}您好，请来交房。");
    EXPECT_EQ(desk.text("sle_2"), "交房通知");
    add("13800000002");
    add("13800000009");
    EXPECT_FALSE(desk.can_click("选择删除"));
    desk.select("dw_1", 3);
    desk.click("选择删除");
    desk.fill("mle_1", "请于明日来交房");
    desk.click("保存内容");
    desk.click("短信发送");
    desk.answer("是否发送2条短信？", Answer::yes);

    EXPECT_THAT(outbox(), ElementsAre("13800000001|请来交房|0||00000000",
                                      "13800000002|{住户名称}您好，请来交房。|1|交房通知|00000000"));
    EXPECT_EQ(
        sqlca.value("select count(*) from tb_dx_dfxx where fdd_kssj = ?"_sql(DateTime(later.date(), later.time())))
            .integer(),
        2);
    EXPECT_EQ(sqlca.value("select fdv_dxnr from tb_dx_dxlb"_sql), "请于明日来交房");
}

DB_TEST_F(Messaging, an_import_adds_the_numbers_of_a_workbook_or_a_text_file) {
    start_writing("");
    desk.click("资料导入");
    desk.see("请输入群发内容！");
    desk.fill("mle_1", "您好");

    const QString text_file = desk.file("numbers.txt");
    write_tab_text(text_file,
                   {.columns = {{"手机"}, {"姓名"}},
                    .rows = {{"13800000001", "张三"}, {"138-0000-0002"}, {"notaphone"}, {""}, {"13800000003"}}});
    desk.will_choose_file(text_file);
    desk.click("资料导入");
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    desk.see("在 2 行的接收手机号:'138-0000-0002'有错,请检查!\n在 3 行的接收手机号:'notaphone'有错,请检查!");

    const QString workbook = desk.file("numbers.xls");
    write_workbook(workbook, {.columns = {{"手机"}, {"姓名"}}, .rows = {{"13900000001", "王五"}, {"1390000"}}});
    desk.will_choose_file(workbook);
    desk.click("资料导入");
    desk.see("在 3 行的接收手机号:'1390000'有错,请检查!");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000001", "13800000003", "13900000001"));
    desk.click("短信发送");
    desk.answer("是否发送3条短信？", Answer::yes);
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13800000001", "13800000003", "13900000001"));
}

// An import asks the database as many questions for a file of 300 numbers as for one of a single number: the time that
// they were submitted is asked for once.
DB_TEST_F(Messaging, an_import_asks_the_database_the_same_whatever_its_rows) {
    start_writing("您好");
    std::vector<int> statements;
    for (const int numbers : {1, 300}) {
        FileTable table{.columns = {{"手机"}}};
        for (int line = 0; line < numbers; ++line)
            table.rows.push_back({QString::number(13900000000LL + line)});
        const QString text_file = desk.file(QString("numbers%1.txt").arg(numbers));
        write_tab_text(text_file, table);
        desk.will_choose_file(text_file);
        int counted = 0;
        db::watch.succeeded = [&](const db::TracedStatement&) { ++counted; };
        desk.click("资料导入");
        db::watch.succeeded = nullptr;
        statements.push_back(counted);
    }
    EXPECT_EQ(statements[0], statements[1]);
    EXPECT_EQ(desk.grid("dw_1").row_count(), 301);
    const auto times = desk.column("dw_1", "fdd_tjsj");
    EXPECT_EQ(std::set(times.begin() + 1, times.end()).size(), 1u);
}

// However many numbers a file gets wrong, the operator closes one box, and the others are added.
DB_TEST_F(Messaging, the_wrong_numbers_of_an_import_are_listed_in_one_box) {
    start_writing("您好");
    FileTable table{.columns = {{"手机"}}};
    for (int line = 1; line <= 8000; ++line)
        table.rows.push_back({line % 1000 == 0 ? QString("1390000%1").arg(line) : QString::number(line)});
    const QString workbook = desk.file("numbers.xls");
    write_workbook(workbook, table);
    desk.will_choose_file(workbook);
    desk.click("资料导入");
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "信息提示");
    QStringList listed;
    for (int line = 2; listed.size() < 10; ++line)
        if ((line - 1) % 1000 != 0)
            listed << QString("在 %1 行的接收手机号:'%2'有错,请检查!").arg(line).arg(line - 1);
    EXPECT_EQ(desk.read_box(), listed.join('\n') + "\n……另有 7982 条未列出。\n这些号码没有导入。");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 8);
}

// A cell far too long for a number is refused naming the file and the cell, and nothing is added.
DB_TEST_F(Messaging, a_number_too_long_is_refused_with_its_file_and_its_cell) {
    start_writing("您好");
    const QString text_file = desk.file("numbers.txt");
    write_tab_text(text_file, {.columns = {{"手机"}}, .rows = {{"13800000001"}, {QString(1'000'000, '1')}}});
    desk.will_choose_file(text_file);
    desk.click("资料导入");
    EXPECT_EQ(desk.read_box(),
              "第2行第1列的“" + QString(40, '1') +
                  "…”无法导入，文件中的数据均未导入！\n“接收手机号”太长，最多 20 个字符（一个汉字算两个）。\n"
                  "文件：" +
                  QDir::toNativeSeparators(text_file));
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
}

namespace {

// The bars that come on the screen while it lives: how many, how far they were full at each value that they showed in
// turn, how many rows `list` held and how many milliseconds it had lived as the first came, and whether one was on the
// screen as a box came up.
struct BarsSeen : QObject {
    explicit BarsSeen(const DataStore& list) : list(list) {
        qApp->installEventFilter(this);
        lived.start();
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* bar = qobject_cast<QProgressBar*>(object)) {
            if (shown++ == 0) {
                rows_at_first = list.row_count();
                first_after = lived.elapsed();
            }
            connect(bar, &QProgressBar::valueChanged, this,
                    [this, bar](int value) { values.push_back(double(value) / bar->maximum()); });
        } else if (qobject_cast<QMessageBox*>(object)) {
            const QWidgetList widgets = QApplication::allWidgets();
            bar_under_box |= std::ranges::any_of(widgets, [](const QWidget* widget) {
                return qobject_cast<const QProgressBar*>(widget) && widget->isVisible();
            });
        }
        return false;
    }
    const DataStore& list;
    QElapsedTimer lived;
    int shown = 0, rows_at_first = -1;
    qint64 first_after = -1;
    std::vector<double> values;
    bool bar_under_box = false;
};

} // namespace

// A file of more numbers than a save tells its progress above shows its bar from its reading on, before any number is
// added, also when a number refuses it; one of as many shows none, unless its work takes a noticeable time. A box comes
// with no bar on the screen, and after a box of the numbers that are wrong the bar goes on from where it stood: it
// never goes back.
DB_TEST_F(Messaging, a_large_import_shows_one_bar_from_the_reading_of_its_file) {
    start_writing("您好");
    const int few = int(ImportProgress::shown_at_once);
    const struct {
        int numbers;
        const char* file;
        // The row that holds a number of too few digits, which is warned of, or one too long, which refuses the file.
        int wrong = 0, too_long = 0;
    } imports[] = {
        {few, "few.xls"},
        {few, "few.txt"},
        {few + 1, "many.xls"},
        {few + 1, "many.txt"},
        {3'000, "wrong.xls", 1'500},
        {3'000, "long.xls", 0, 3'000},
        {3'000, "long.txt", 0, 3'000},
    };
    for (const auto& [numbers, name, wrong, too_long] : imports) {
        SCOPED_TRACE(name);
        FileTable table{.columns = {{"手机"}}};
        for (int row = 1; row <= numbers; ++row)
            table.rows.push_back({row == wrong      ? QString("1390000")
                                  : row == too_long ? QString(21, '1')
                                                    : QString::number(13900000000LL + row)});
        const QString path = desk.file(name);
        names_workbook(path) ? write_workbook(path, table) : write_tab_text(path, table);
        const DataStore& list = desk.grid("dw_1");
        const int before = list.row_count();
        const BarsSeen seen(list);
        desk.will_choose_file(path);
        desk.click("资料导入");
        if (wrong)
            desk.see(QString("在 %1 行的接收手机号:'1390000'有错,请检查!").arg(wrong + 1));
        if (too_long) {
            EXPECT_TRUE(desk.read_box().contains("文件中的数据均未导入！"));
        }
        EXPECT_EQ(list.row_count(), too_long ? before : before + numbers - (wrong ? 1 : 0));
        EXPECT_FALSE(desk.window()->findChild<QProgressBar*>());
        if (numbers <= few) {
            // Only after the 300 ms that a bar waits for, which a busy machine may take to import as many.
            EXPECT_TRUE(seen.shown == 0 || seen.first_after >= 300) << seen.first_after;
            continue;
        }
        EXPECT_EQ(seen.shown, wrong ? 2 : 1);
        EXPECT_EQ(seen.rows_at_first, before);
        EXPECT_FALSE(seen.bar_under_box);
        // As the file is read, which takes the first twentieth of the bar.
        ASSERT_THAT(seen.values, Not(IsEmpty()));
        EXPECT_LT(seen.values.front(), 0.05);
        EXPECT_TRUE(std::ranges::is_sorted(seen.values));
    }
}

DB_TEST_F(Messaging, the_console_shows_an_operators_own_messages_of_today) {
    const QString other = add_operator("XS02", "李四", sample::rights_under({"03"}));
    add_sent(1, "13800000001", DateTime::from_seconds(today.seconds() - 1), "系统管理员");
    add_sent(2, "13800000002", today, "系统管理员");
    add_sent(3, "13800000003", today, "李四", other);
    add_waiting("13900000001", DateTime(today.date().addDays(2)));
    add_waiting("13900000002", today);
    add_waiting("13900000003", today, other);

    sit_down(other);
    desk.open("w_dsfs");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000003"));
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13900000003"));
    desk.close();

    sit_down(super_user_code);
    desk.open("w_dsfs");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000002", "13800000003"));
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13900000002", "13900000003", "13900000001"));
}

DB_TEST_F(Messaging, a_message_is_deleted_only_while_it_waits) {
    add_waiting("13900000001", today);
    add_waiting("13900000002", today);
    desk.open("w_dsfs");
    EXPECT_FALSE(desk.can_click("选择删除"));
    desk.select("dw_2", 2);
    desk.click_heading("dw_2", "fdv_sjhm");
    EXPECT_FALSE(desk.can_click("选择删除"));
    desk.select("dw_2", 2);
    desk.click("选择删除");
    EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13900000001"));
    EXPECT_FALSE(desk.can_click("选择删除"));

    desk.select("dw_2", 1);
    sqlca.execute("delete from tb_dx_dfxx"_sql); // the sending service took it
    desk.click("选择删除");
    desk.see("该短信已经发出，不能删除！");
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    EXPECT_FALSE(desk.can_click("选择删除"));
}

DB_TEST_F(Messaging, the_history_takes_whole_days_and_a_submitter_as_plain_text) {
    const QDate day = today.date().addDays(-10);
    add_sent(1, "13800000001", DateTime(day), "王芳");
    add_sent(2, "13800000002", DateTime(day.addDays(1), QTime(23, 59, 59)), "O'Neil");
    add_sent(3, "13800000003", DateTime(day.addDays(2)), "100%王");
    desk.open("w_dxlscx");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000001", "13800000002", "13800000003"));

    desk.run([&] { desk.control<QDateTimeEdit>("uo_2").setDate(day.addDays(1)); });
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000001", "13800000002"));
    desk.fill("sle_1", "'");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000002"));
    desk.run([&] { desk.control<QDateTimeEdit>("uo_2").setDate(today.date()); });
    desk.fill("sle_1", "0%");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000003"));

    desk.will_choose_file(desk.file("history.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    EXPECT_EQ(read_tab_text(desk.file("history.txt")).size(), 1u);
}

DB_TEST_F(Messaging, the_history_of_an_ordinary_operator_is_his_own_whatever_the_submitter) {
    const QString other = add_operator("XS02", "李四", sample::rights_under({"03"}));
    add_sent(1, "13800000001", today, "系统管理员");
    add_sent(2, "13800000002", today, "李四", other);
    sit_down(other);
    desk.open("w_dxlscx");
    for (const QString& submitter : {QString(), QString("系统管理员"), QString("nobody")}) {
        desk.fill("sle_1", submitter);
        desk.click("查询");
        EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000002")) << submitter.toStdString();
    }
}

} // namespace
