#include "platform/datawindow/datastore.h"
#include "platform/db/connection.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/help.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/look.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/progress.h"
#include "platform/runtime/sheet_pages.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

class w_question final : public Window {
public:
    using Parameter = QString;

    explicit w_question(const QString& offer) : Window({.modal = true}), offer_(offer) {
        auto* take = new QPushButton("接受");
        when(take, &QPushButton::clicked, [this] { close_with(offer_); });
        Row{take}.fill(this);
    }

private:
    void open() override { require(offer_ != "拒绝", "不能打开"); }

    QString offer_;
};
REGISTER_WINDOW(w_question);

class w_sheet final : public Window {
public:
    w_sheet() : Window({.title = "第二节", .module = "0999"}) {}
    bool closequery() override { return confirm("关闭吗？"); }
};
REGISTER_WINDOW(w_sheet);

// A sheet whose files are named by what it was opened with, as a receipt's by its number.
class w_named final : public Window {
public:
    using Parameter = QString;

    explicit w_named(const QString& name) : Window({.title = "命名", .module = "0999"}), name_(name) {}
    QString file_name() const override { return name_; }

private:
    QString name_;
};
REGISTER_WINDOW(w_named);

// A sheet that takes more than one thing, and names its files by them.
struct Picked {
    QString kind, owner;
};
class w_picked final : public Window {
public:
    using Parameter = Picked;

    explicit w_picked(const Picked& picked) : Window({.title = "选中", .module = "0999"}), picked_(picked) {}
    QString file_name() const override { return picked_.kind + picked_.owner; }

private:
    Picked picked_;
};
REGISTER_WINDOW(w_picked);

// A tab widget, which lays out its page when asked and paints it whole each time; the paintings of its page are
// counted.
class w_tabbed final : public Window {
public:
    static inline int paintings = 0;

    w_tabbed() : Window({.title = "分页", .module = "0999"}) {
        tabs->addTab(label, "一");
        label->installEventFilter(this);
        Column{Scroll{tabs}}.fill(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        paintings += event->type() == QEvent::Paint;
        return Window::eventFilter(watched, event);
    }

    QTabWidget* tabs = new QTabWidget;
    QLabel* label = new QLabel("短");
};
REGISTER_WINDOW(w_tabbed);

TEST(Windows, a_dialog_returns_its_result_and_the_close_box_cancels) {
    Desk desk;
    desk.open("w_question", "甲");
    desk.click("接受");
    EXPECT_EQ(desk.result(), "甲");

    desk.open("w_question", "乙");
    desk.close();
    EXPECT_TRUE(desk.result().is_null());

    desk.open("w_question", "拒绝");
    desk.see("不能打开");
    desk.open("w_unknown");
    desk.see("此功能尚未提供。");
    EXPECT_EQ(desk.window(), nullptr);
}

// A box is wide enough that no word of a sentence of a usual length is broken in two.
// A dialog whose controls stand in one line far wider than the screen.
class w_wide_dialog final : public Window {
public:
    w_wide_dialog() : Window({.title = "宽", .modal = true, .size = {4000, 100}}) {
        auto* flow = new QWidget;
        Flow{}.fill(flow);
        for (int i = 0; i < 40; ++i)
            flow->layout()->addWidget(new QPushButton(QString("按钮%1").arg(i)));
        Column{flow, stretch}.fill(this);
    }
};
REGISTER_WINDOW(w_wide_dialog);

// It is given no more than its screen, and what it holds goes onto more lines there, nothing cut off.
TEST(Windows, a_dialog_wider_than_its_screen_is_given_the_screen) {
    Desk desk;
    desk.open("w_wide_dialog");
    QWidget& dialog = *desk.window();
    const QSize room = room_alone(dialog);
    EXPECT_EQ(dialog.width(), room.width());
    EXPECT_LE(dialog.height(), room.height());
    EXPECT_EQ(cut_off_controls(dialog), QStringList());
    desk.close();
}

// Asks for far more than any screen until it is first given its room, then for a little: as what holds a form that
// was out of view may ask, for a moment, for all of the form's places on one line.
class Unsettled final : public QWidget {
public:
    QSize minimumSizeHint() const override { return {placed_ ? 100 : 4000, 20}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (!std::exchange(placed_, true))
            updateGeometry();
    }

private:
    bool placed_ = false;
};

// Notes each size that a widget is given.
class SizesGiven final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            sizes.push_back(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    std::vector<QSize> sizes;
};

// One that comes to the dialog once it shows is given what the screen has, and then asks for less. Not even for a
// moment is the dialog made larger than its screen: on a desk, a window manager would hand that size back later.
TEST(Windows, a_dialog_keeps_to_its_screen_whatever_its_layout_asks_for_once_it_shows) {
    Desk desk;
    desk.open("w_question", "甲");
    QWidget& dialog = *desk.window();
    SizesGiven given;
    dialog.installEventFilter(&given);
    auto* unsettled = new Unsettled;
    desk.run([&] { dialog.layout()->addWidget(unsettled); });
    dialog.removeEventFilter(&given);
    const QSize room = room_alone(dialog);
    for (const QSize size : given.sizes)
        EXPECT_EQ(size.boundedTo(room), size);
    EXPECT_EQ(dialog.size().boundedTo(room), dialog.size());
    EXPECT_EQ(dialog.minimumSize().boundedTo(room), dialog.minimumSize());
    EXPECT_EQ(unsettled->minimumSizeHint().width(), 100);
    EXPECT_EQ(cut_off_controls(dialog), QStringList());
    desk.close();
}

// Letters come to fractions of a pixel: a short path whose line was 210.25 pixels wide broke after its hyphen in a
// box of 210.
TEST(Windows, a_box_keeps_a_sentence_of_its_detail_on_one_line) {
    Desk desk;
    for (const QString detail : {"请按 2024-03-01 的格式输入，或按 Esc 键放弃。", "备份文件：/home/office/backup-1.db",
                                 "备份文件：/srv/backups/office-2027-01-03.db"}) {
        SCOPED_TRACE(detail.toStdString());
        desk.run([&] { warning("金额“x”不是数字！", detail); });
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        const auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(QWIDGETSIZE_MAX)) << label->width();
        EXPECT_EQ(desk.read_box(), "金额“x”不是数字！\n" + detail);
    }
}

// A path or a file name breaks nowhere by itself: the box, which ran off a screen of 1024 and cut it there, breaks it
// within its lines and shows it whole, and what it tells and copies is still the path as it stands.
TEST(Windows, a_box_breaks_a_long_path_within_its_lines_and_shows_it_whole) {
    Desk desk;
    const QString folder = "/home/office/" + QString(153, u'a') + "/报表.xls";
    const QString file = "/backups/" + QString(247, u'b') + ".db";
    const struct {
        QString text, detail;
    } cases[]{{"文件已保存为：\n" + folder, {}}, {"备份成功!", "备份文件：" + file}};
    for (const auto& [text, detail] : cases) {
        SCOPED_TRACE(text.left(10));
        desk.run([&] { detail.isEmpty() ? message(text) : inform(text, detail); });
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_LE(box->frameGeometry().width(), 1024 * 3 / 4);
        QString shown;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            shown += label->text().remove(QChar(0x200B)) + '\n';
            EXPECT_GE(label->width(), label->minimumSizeHint().width());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
        EXPECT_EQ(shown.trimmed(), (text + '\n' + detail).trimmed());
        EXPECT_EQ(desk.read_box(), (text + '\n' + detail).trimmed());
    }
}

// A path on a line wider than the box breaks after one of its slashes, never at a hyphen of a folder's name, so that
// each line ends where a folder does.
TEST(Windows, a_box_breaks_a_path_at_its_slashes) {
    Desk desk;
    const QString path = "/srv/office-" + QString(40, u'a') + "/keys-" + QString(40, u'b') + "/sales-" +
                         QString(30, u'c') + "/cyhopl-desk.ini";
    desk.run([&] { message("文件已保存为：\n" + path); });
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    QStringList lines;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible() || !label->text().contains('/'))
            continue;
        // As the label lays out the line of the path.
        const QString shown = label->text().split('\n').last();
        QTextLayout layout(shown, label->font());
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width() - 2 * std::max(label->margin(), 0));
            lines << shown.mid(line.textStart(), line.textLength()).remove(QChar(0x200B)).remove(QChar(0x2060));
        }
        layout.endLayout();
    }
    ASSERT_GT(lines.size(), 1) << lines.join('|').toStdString();
    EXPECT_EQ(lines.join(""), path);
    for (const QString& line : lines.first(lines.size() - 1))
        EXPECT_TRUE(line.endsWith('/')) << lines.join('|').toStdString();
    EXPECT_EQ(desk.read_box(), "文件已保存为：\n" + path);
}

TEST(Windows, a_list_of_warnings_shows_the_first_ten_and_counts_the_rest) {
    QStringList items;
    for (int i = 1; i <= 8000; ++i)
        items << QString("第 %1 行有错").arg(i);
    EXPECT_EQ(listing({}), "");
    EXPECT_EQ(listing(items.mid(0, 10)), items.mid(0, 10).join('\n'));
    EXPECT_EQ(listing(items.mid(0, 11)), items.mid(0, 10).join('\n') + "\n……另有 1 条未列出。");
    EXPECT_EQ(listing(items), items.mid(0, 10).join('\n') + "\n……另有 7990 条未列出。");
}

TEST(Windows, esc_and_the_close_box_answer_a_yes_or_no_that_must_lose_nothing_with_neither) {
    Desk desk;
    const struct {
        Answer preset;
        std::optional<Qt::Key> key; // else the close box
        Answer answered;
    } cases[] = {
        {Answer::yes, Qt::Key_Escape, Answer::cancel}, {Answer::no, Qt::Key_Escape, Answer::cancel},
        {Answer::no, std::nullopt, Answer::cancel},    {Answer::no, Qt::Key_Return, Answer::no},
        {Answer::yes, Qt::Key_Return, Answer::yes},
    };
    for (const auto& [preset, key, answered] : cases) {
        Answer given = Answer::yes;
        desk.run([&] { given = ask_yes_no("要先保存数据吗？", preset); });
        key ? desk.answer("要先保存数据吗？", *key) : desk.close_box("要先保存数据吗？");
        EXPECT_EQ(given, answered) << int(preset) << " " << (key ? *key : 0);
    }
    // A plain Yes or No still takes Esc for its No.
    bool yes = true;
    desk.run([&] { yes = confirm("你确定要删除吗？"); });
    desk.answer("你确定要删除吗？", Qt::Key_Escape);
    EXPECT_FALSE(yes);
}

TEST(Windows, a_class_has_one_window_which_may_refuse_to_close) {
    Desk desk;
    desk.open("w_sheet");
    desk.open("W_SHEET");
    EXPECT_EQ(open_windows().size(), 1u);
    for (const Answer answer : {Answer::no, Answer::yes}) {
        bool closed = false;
        desk.run([&] { closed = close_sheets(); });
        desk.answer("关闭吗？", answer);
        EXPECT_EQ(closed, answer == Answer::yes);
        EXPECT_EQ(open_windows().empty(), closed);
    }
}

TEST(Windows, a_file_is_offered_a_name_that_leads_to_no_other_folder) {
    Desk desk;
    const struct {
        QString given, offered;
    } names[] = {{"收款录入_2026/05-001", "收款录入_2026_05-001.pdf"},
                 {R"(a\b:c*d?e"f<g>h|i)", "a_b_c_d_e_f_g_h_i.pdf"},
                 {"甲\t乙\n丙\x01丁", "甲_乙_丙_丁.pdf"},
                 {"../上级", "_._上级.pdf"},
                 {"NUL", "_NUL.pdf"}};
    for (const auto& [given, offered] : names) {
        desk.open("w_named", given);
        desk.run([] { choose_file_to_save("保存文件", "PDF 文件 (*.pdf)"); });
        ASSERT_FALSE(desk.offered_files().isEmpty());
        EXPECT_EQ(desk.offered_files().last(), work_file(offered)) << given.toStdString();
        desk.close();
    }
}

// A workbook that no program on the desk opens is told as saved, with its path, and the log stays quiet of it.
TEST(Windows, a_file_that_no_program_opens_is_told_as_saved_and_the_log_keeps_quiet) {
    static QStringList logged;
    Desk desk;
    outside.open_document = {};
    const QString file = desk.file("报表.xls");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", desk.file("无程序").toLocal8Bit());
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    desk.run([&] { open_document(file); });
    qInstallMessageHandler(before);
    qputenv("PATH", path);
    EXPECT_EQ(desk.read_box(), "文件已保存为：\n" + QDir::toNativeSeparators(file));
    EXPECT_EQ(logged.filter("xls").join('\n').toStdString(), "");
}

// A file dialog starts where the last file was chosen, as the desktop's own do: 数据恢复 in the folder that 数据备份
// has just written to, and an export there too; a folder that has gone since gives the working directory again.
TEST(Windows, a_file_dialog_starts_in_the_folder_of_the_file_last_chosen) {
    Desk desk;
    const QString folder = desk.file("备份");
    QDir().mkpath(folder);
    const QString databases = "DataBase Files (*.DB *.db)";
    desk.will_choose_file(folder + "/office.db");
    desk.run([&] { choose_file_to_save("选择保存路径", databases); });
    desk.run([&] { choose_file_to_open("恢复文件选择", databases); });
    desk.open("w_named", "销售月报表");
    desk.run([] { choose_file_to_save("保存文件", "PDF 文件 (*.pdf)"); });
    QDir(folder).removeRecursively();
    desk.run([] { choose_file_to_save("保存文件", "PDF 文件 (*.pdf)"); });
    desk.run([&] { choose_file_to_open("恢复文件选择", databases); });
    ASSERT_EQ(desk.offered_files().size(), 5);
    EXPECT_EQ(QFileInfo(desk.offered_files()[0]).absolutePath(), work_file({}));
    EXPECT_EQ(desk.offered_files().mid(1),
              (QStringList{folder, folder + "/销售月报表.pdf", work_file("销售月报表.pdf"), work_file({})}));
}

// Qt's dialog would take 报"表.db for several names and write 表.db into the working directory: the name is refused and
// the dialog stays open for another, which it gives as typed.
TEST(Windows, a_file_name_with_a_double_quotation_mark_is_refused_in_the_dialog) {
    Desk desk;
    outside.choose_file = {};
    const QString folder = desk.file("备份 文件夹");
    QDir().mkpath(folder);
    const auto type_name = [&](const QString& name) {
        desk.run([name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    };
    QString chosen = "none yet";
    desk.run([&] { chosen = choose_file_to_save("选择保存路径", "DataBase Files (*.DB *.db)", folder + "/a.db"); });
    for (const QString& typed : {QString(R"(报"表.db)"), QString(R"("报" "表.db")"), folder + R"(/报"表.db)"}) {
        type_name(typed);
        desk.see(R"(文件名中不能有双引号（"），请重新输入。)");
        EXPECT_EQ(chosen, "none yet");
    }
    type_name("报'表 -1.db");
    EXPECT_EQ(chosen, folder + "/报'表 -1.db");
    EXPECT_FALSE(QFileInfo::exists(work_file("表.db")));
}

// A window opens with nothing or with a value of its own type, and is refused anything else, before the window of its
// class that is open is closed for it.
TEST(Windows, a_window_opens_only_with_what_it_takes) {
    Desk desk;
    const QString none = "w_tabbed was opened with a parameter, and takes none";
    const struct {
        QString window;
        std::any given;
        QString refused, file_name;
    } cases[] = {
        {"w_tabbed", {}, {}, "分页_" + QDate::currentDate().toString(Qt::ISODate)},
        {"w_tabbed", QString("甲"), none},
        {"w_tabbed", Picked{"甲", "乙"}, none},
        {"w_named", {}, {}, ""},
        {"w_named", QString("甲"), {}, "甲"},
        {"w_named", "乙", {}, "乙"},
        {"w_named", Picked{"甲", "乙"}, "w_named was opened with a parameter of the wrong type"},
        {"w_picked", {}, {}, ""},
        {"w_picked", Picked{"甲", "乙"}, {}, "甲乙"},
        {"w_picked", QString("甲"), "w_picked was opened with a parameter of the wrong type"},
    };
    for (const auto& [window, given, refused, file_name] : cases) {
        SCOPED_TRACE(window.toStdString() + " " + given.type().name());
        // What is open of the class stays open where the opening is refused.
        desk.open(window);
        const QPointer<Window> open = find_window(window);
        QString error;
        desk.run([&] {
            try {
                open_window(window, given);
            } catch (const Error& raised) {
                error = raised.text();
            }
        });
        EXPECT_EQ(error.toStdString(), refused.toStdString());
        if (refused.isEmpty()) {
            ASSERT_TRUE(find_window(window));
            EXPECT_EQ(find_window(window)->file_name().toStdString(), file_name.toStdString());
        } else {
            EXPECT_TRUE(open);
            EXPECT_EQ(find_window(window), open.data());
        }
        desk.run([] { close_sheets(); });
    }
}

TEST(Windows, a_sheet_opened_afresh_is_a_new_one_and_the_old_one_is_gone) {
    Desk desk;
    desk.open("w_tabbed");
    const QPointer<Window> first = find_window("w_tabbed");
    desk.run([] { open_window("w_tabbed"); });
    EXPECT_EQ(find_window("w_tabbed"), first.data());
    desk.run([] { open_window_afresh("w_tabbed"); });
    EXPECT_FALSE(first);
    ASSERT_TRUE(find_window("w_tabbed"));
    EXPECT_EQ(
        std::ranges::count_if(open_windows(), [](const Window* open) { return open->class_name() == "w_tabbed"; }), 1);
    desk.run([] { close_sheets(); });
}

TEST(Windows, posted_events_run_in_order_after_the_running_one) {
    Desk desk;
    desk.open("w_sheet");
    Window& window = *desk.window();
    QString order;
    for (const QString event : {"a", "b", "c"})
        window.handle("ue_" + event, [&order, event] { order += event; });
    desk.run([&] {
        window.post("ue_B");
        window.post("ue_a");
        window.trigger("UE_C");
        window.trigger("ue_unhandled");
    });
    EXPECT_EQ(order, "cba");
}

DB_TEST(Windows, an_escaping_exception_rolls_back_and_is_reported) {
    Desk desk;
    std::vector<Failure> failures;
    set_error_handler([&](const Failure& failure) { failures.push_back(failure); });
    desk.open("w_sheet");
    desk.window()->handle("ue_save", [] {
        sqlca.begin();
        message("事务中不能提问");
    });
    desk.run([&] { EXPECT_FALSE(desk.window()->trigger("ue_save")); });
    EXPECT_FALSE(sqlca.in_transaction());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].window + '.' + failures[0].event, "w_sheet.ue_save");
    EXPECT_GT(failures[0].line, 0);

    // A database's error brings its own code.
    desk.window()->handle("ue_read", [] { sqlca.value(Sql::from_source("select fds_none from tb_gy_czyb")); });
    desk.run([&] { EXPECT_FALSE(desk.window()->trigger("ue_read")); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].number, engine() == Engine::sqlite ? "1" : "42703");
}

// What the windows show each time that they are told of a wait for the server: the words over each, and the number
// of waits left that show none.
struct WaitsSeen {
    WaitsSeen() { shown = std::exchange(db::on_wait, look); }
    ~WaitsSeen() { db::on_wait = shown; }

    static void look(const db::Wait& wait) {
        shown(wait);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* bar = window->findChild<QProgressBar*>();
            if (!wait.over && bar)
                words << bar->parentWidget()->findChild<QLabel*>()->text() + '\n' + bar->text();
            else if (!wait.over || bar)
                ++unshown;
        }
    }

    static inline void (*shown)(const db::Wait&) = nullptr;
    static inline QStringList words;
    static inline int unshown = 0;
};

// A statement whose server keeps it waiting shows so after a few seconds, its window painting on, and is given up on
// at the bound as on a lost connection.
DB_TEST_IN(Windows, DatabaseTest, a_wait_for_the_server_is_shown_and_ends_at_its_bound, Engine::postgresql) {
    using namespace std::chrono_literals;
    DatabaseAddress quick = address();
    quick.timeout = 5s;
    sqlca.open(quick);
    Desk desk;
    desk.open("w_sheet");
    desk.window()->handle("ue_read", [] { sqlca.value("select 1"_sql); });
    const WaitsSeen seen;
    StalledServer stalled(sqlca);
    desk.run([&] { desk.window()->trigger("ue_read"); });
    desk.see("与数据库服务器的连接已中断，请稍后重试。");
    const QString words =
        QString("数据库服务器 %1:%2 没有应答，正在等待……\n它可能太忙，或已停止工作；5 秒内仍没有应答时，"
                "本次操作将取消。\n已等待 %3 秒")
            .arg(address().host)
            .arg(address().port);
    // A few times a second, from the third second to the fifth.
    ASSERT_GE(seen.words.size(), 2);
    EXPECT_EQ(seen.words.front(), words.arg(3));
    EXPECT_EQ(seen.words.back(), words.arg(4));
    EXPECT_EQ(seen.words.count(words.arg(3)) + seen.words.count(words.arg(4)), seen.words.size());
    EXPECT_EQ(seen.unshown, 0);
    EXPECT_EQ(desk.window()->findChild<QProgressBar*>(), nullptr);
}

// Over a window narrower than the panel, as the login is, the panel keeps within it and its lines are broken to its
// width rather than cut at its edges, at a pause or before what the desk is doing rather than within a word; and each
// kind of wait says what it waits for.
TEST(Windows, a_wait_for_the_server_fits_a_small_window_and_says_what_it_waits_for) {
    using namespace std::chrono_literals;
    using enum db::Wait::Kind;
    Desk desk;
    QPointer<QWidget> small;
    desk.run([&] {
        small = new QWidget(nullptr, Qt::Dialog);
        small->setAttribute(Qt::WA_DeleteOnClose);
        small->show();
        small->activateWindow();
    });
    const struct {
        db::Wait::Kind kind;
        const char* first_line;
        bool reads = false;
        const char* last_words = "本次操作将取消。";
    } kinds[] = {
        {answer, "数据库服务器 127.0.0.1:5432 没有应答，正在等待……"},
        {connection, "正在连接数据库服务器 127.0.0.1:5432，它没有应答，正在等待……"},
        {another_save, "其他用户正在保存，正在等待其保存完毕……"},
        {another_save, "要查询的数据正被其他用户保存，正在等待其保存完毕……", true, "本次查询将取消。"},
        {outcome, "保存时数据库服务器 127.0.0.1:5432 没有应答，正在查询是否已保存……", false, "将不再等待。"},
        {held_file, "数据库文件 /office/db/anywhere.db 正被其他程序占用，正在等待其释放……", false, "将不再等待。"},
    };
    // Widths a few pixels apart, as the text's own measure and the label's may differ by a little.
    for (int width = 300; width <= 420; width += 5)
        for (const auto& [kind, first_line, reads, last_words] : kinds)
            desk.run([&] {
                if (small->width() != width) {
                    db::on_wait({.over = true});
                    small->resize(width, 260);
                }
                db::on_wait({.server = kind == held_file ? "" : "127.0.0.1:5432",
                             .file = kind == held_file ? "/office/db/anywhere.db" : "",
                             .waited = 4s,
                             .bound = 60s,
                             .kind = kind,
                             .reads = reads});
                const auto* bar = small->findChild<QProgressBar*>();
                ASSERT_TRUE(bar);
                const QWidget* panel = bar->parentWidget();
                EXPECT_TRUE(small->rect().contains(panel->geometry())) << first_line << width;
                const auto* line = panel->findChild<QLabel*>();
                const auto words = [](QString text) { return text.remove(u'\n').remove(u' '); };
                EXPECT_TRUE(words(line->text()).startsWith(words(first_line))) << line->text().toStdString();
                EXPECT_TRUE(words(line->text()).endsWith(words(last_words))) << line->text().toStdString();
                EXPECT_TRUE(line->wordWrap());
                EXPECT_GE(line->height(), line->heightForWidth(line->width())) << first_line << width;
                const QStringList lines = line->text().split(u'\n');
                EXPECT_GT(lines.size(), 2) << first_line << width;
                // As the label lays it out: it breaks none of them again.
                EXPECT_EQ(line->heightForWidth(line->width()), line->heightForWidth(QWIDGETSIZE_MAX))
                    << first_line << width;
                for (qsizetype at = 0; at < lines.size(); ++at) {
                    // Within Chinese text, only at a pause or before "正在"; else where a space was.
                    const auto chinese = [](QChar letter) { return letter.unicode() >= 0x2e80; };
                    EXPECT_TRUE(QString("，、；：。…").contains(lines[at].back()) || at + 1 == lines.size() ||
                                lines[at + 1].startsWith("正在") || !chinese(lines[at].back()) ||
                                !chinese(lines[at + 1].front()))
                        << lines[at].toStdString();
                }
                EXPECT_EQ(bar->text(), "已等待 4 秒");
            });
    desk.run([&] {
        db::on_wait({.over = true});
        EXPECT_FALSE(small->findChild<QProgressBar*>());
        small->close();
    });
}

// A window whose painting waits for the server, as one that reads a drop-down list to paint its names does, is painted
// once: the bar that tells of the wait is not painted within that painting, which would paint the window again inside
// itself under the painter still at work (Qt: "QBackingStore::endPaint() called with active painter").
TEST(Windows, a_wait_told_while_a_window_paints_does_not_paint_it_within_itself) {
    using namespace std::chrono_literals;
    struct WaitsAsItPaints final : QWidget {
        int depth = 0, deepest = 0;
        bool bar_made = false;

        void paintEvent(QPaintEvent*) override {
            deepest = std::max(deepest, ++depth);
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            // A server that could not be reached a moment ago is told of at once, as the desk connects to it again.
            for (int told = 0; told < 2; ++told)
                db::on_wait({.server = "127.0.0.1:5432", .bound = 10s, .kind = db::Wait::Kind::connection});
            bar_made = bar_made || findChild<QProgressBar*>();
            db::on_wait({.over = true});
            --depth;
        }
    };
    static QStringList warnings;
    Desk desk;
    desk.run([&] {
        WaitsAsItPaints window;
        window.resize(640, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
        window.repaint();
        qInstallMessageHandler(before);
        EXPECT_EQ(window.deepest, 1);
        EXPECT_FALSE(window.bar_made);
        EXPECT_EQ(warnings.join('\n').toStdString(), "");
        EXPECT_FALSE(window.findChild<QProgressBar*>());
    });
}

// A painting runs an action of its own, as a drop-down does to learn whether its list is empty. No dialog opens within
// that painting, which would paint the window again inside itself: a commit whose answer was lost is asked about at
// the operator's next action rather than there, and a refusal is told once the painting has ended.
DB_TEST(Windows, an_action_that_a_painting_runs_opens_no_dialog_within_it) {
    struct RunsAsItPaints final : QWidget {
        std::function<void()> action;

        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            if (action)
                guarded(action);
        }
    };
    static const auto painting = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(),
                                   [](QWidget* window) { return is_painting(window); });
    };
    static std::vector<bool> settled_while_painting;
    // Each engine's run counts its own, where both run in one process.
    settled_while_painting.clear();
    const auto settled = std::exchange(db::on_doubt_settled, [](db::Outcome) {
        settled_while_painting.push_back(painting());
        return true;
    });
    const auto restored = qScopeGuard([&] { db::on_doubt_settled = settled; });
    Desk desk;
    RunsAsItPaints* window = nullptr;
    desk.run([&] {
        window = new RunsAsItPaints;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(640, 400);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        sqlca.doubt_next_commit();
        try {
            sqlca.transaction([] { sqlca.insert("tb_gy_bmb", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}}); });
        } catch (const db::CommitInDoubt&) {
            // As the save's window tells it.
        }
        window->action = [] {};
        window->repaint();
    });
    EXPECT_TRUE(sqlca.in_doubt());
    desk.run([] { guarded([] {}); });
    EXPECT_FALSE(sqlca.in_doubt());
    EXPECT_EQ(settled_while_painting, std::vector<bool>{false});

    // Whether each box that shows is shown within a painting.
    struct BoxesSeen final : QObject {
        std::vector<bool> within_painting;

        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
                within_painting.push_back(painting());
            return false;
        }
    } boxes;
    desk.run([&] {
        qApp->installEventFilter(&boxes);
        window->action = [] { throw Refusal("列表读取失败！"); };
        window->repaint();
        window->action = {};
    });
    EXPECT_EQ(desk.read_box(), "列表读取失败！");
    desk.run([&] {
        qApp->removeEventFilter(&boxes);
        window->close();
    });
    EXPECT_EQ(boxes.within_painting, std::vector<bool>{false});
}

// A save of many rows shows how far it has come over the window that saves, painted without the event loop, and the
// panel goes with the save's end.
TEST(Windows, a_long_save_shows_how_far_it_has_come) {
    Desk desk;
    desk.open("w_sheet");
    desk.run([&] {
        for (const qsizetype written : {0, 2500}) {
            on_save_progress({.written = written, .of = 5000});
            const auto* bar = desk.window()->findChild<QProgressBar*>();
            ASSERT_TRUE(bar);
            EXPECT_EQ(bar->parentWidget()->findChild<QLabel*>()->text(), "正在保存……");
            EXPECT_EQ(bar->text(), written == 0 ? "0%" : "50%");
        }
        on_save_progress({.written = 5000, .of = 5000, .over = true});
        EXPECT_FALSE(desk.window()->findChild<QProgressBar*>());
    });
}

TEST(Windows, f1_shows_the_modules_page) {
    Desk desk;
    gs_workpath = desk.file({});
    QDir().mkpath(work_file("\\help"));
    for (const QString topic : {"0001", "0999"}) {
        QFile page(work_file("help\\" + topic + ".md"));
        ASSERT_TRUE(page.open(QFile::WriteOnly));
        page.write(("# 标题\n\n正文" + topic).toUtf8());
    }
    desk.open("w_sheet");
    desk.press(Qt::Key_F1);
    EXPECT_TRUE(desk.text("mle_page").contains("正文0999"));
}

// The page is read by keys once Tab has taken the cursor into it, as Qt's own text view is: ↓ and PageDown scroll on,
// Ctrl+End goes to the page's end and Ctrl+Home back to its top.
TEST(Windows, the_help_page_is_read_to_its_end_by_keys) {
    Desk desk;
    gs_workpath = desk.file({});
    QDir().mkpath(work_file("\\help"));
    QFile page(work_file("help\\0999.md"));
    ASSERT_TRUE(page.open(QFile::WriteOnly));
    QString text = "# 标题\n\n";
    for (int line = 1; line <= 200; ++line)
        text += QString("| 第%1行 | 说明 |\n").arg(line);
    page.write(text.replace("| 第1行", "| 按键 | 作用 |\n|---|---|\n| 第1行").toUtf8());
    page.close();
    desk.open("w_sheet");
    desk.press(Qt::Key_F1);
    ASSERT_EQ(desk.window_class(), "w_help");
    desk.press(Qt::Key_Tab);
    ASSERT_EQ(desk.focused(), "mle_page");
    const QScrollBar& down = *desk.control<QAbstractScrollArea>("mle_page").verticalScrollBar();
    ASSERT_GT(down.maximum(), 0);
    const auto at = [&] { return down.value(); };
    desk.press(Qt::Key_Down);
    EXPECT_GT(at(), 0);
    const int after_a_line = at();
    desk.press(Qt::Key_PageDown);
    EXPECT_GT(at(), after_a_line);
    desk.press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(at(), down.maximum());
    desk.press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(at(), 0);
    desk.press(Qt::Key_End);
    EXPECT_EQ(at(), down.maximum());
}

TEST(Windows, a_sheet_closed_from_a_dialog_lives_until_the_handler_that_waits_for_the_dialog_has_ended) {
    Desk desk;
    desk.open("w_sheet");
    const QPointer sheet = desk.window();
    bool outlived_the_dialog = false;
    desk.run([&] {
        open_window("w_question", "甲");
        outlived_the_dialog = sheet;
    });
    desk.run([&] { sheet->close_with(null); });
    desk.click("接受");
    EXPECT_TRUE(outlived_the_dialog);
    EXPECT_FALSE(sheet);
}

class w_slow_to_open final : public Window {
public:
    w_slow_to_open() : Window({}) {
        handle("ue_postopen", [this] { setWindowTitle(windowTitle() + "c"); });
        post("ue_postopen");
        message("构造");
        setWindowTitle("a");
    }

private:
    void open() override {
        message("打开");
        setWindowTitle(windowTitle() + "b");
    }
};
REGISTER_WINDOW(w_slow_to_open);

TEST(Windows, a_posted_event_waits_for_a_window_that_shows_boxes_while_it_opens) {
    Desk desk;
    desk.open("w_slow_to_open");
    desk.see("构造");
    desk.see("打开");
    EXPECT_EQ(desk.window()->windowTitle(), "abc");
}

// Qt answers what asks for a layout in the next round of events, after a painting that is already due: the page would
// be painted, then laid out and painted again.
TEST(Windows, a_window_that_grows_as_it_is_due_to_paint_is_painted_once) {
    Desk desk;
    desk.open("w_tabbed");
    desk.run([] {});
    auto& window = dynamic_cast<w_tabbed&>(*desk.window());
    w_tabbed::paintings = 0;
    desk.run([&] {
        window.tabs->update();
        ::post(&window, [&] { window.label->setText("一段长得多的文字\n占了两行"); });
    });
    desk.run([] {});
    EXPECT_EQ(w_tabbed::paintings, 1);
}

// A field in a part that scrolls down, where it does not fit; the paintings of the field are counted.
class w_scrolled final : public Window {
public:
    static inline int paintings = 0;

    w_scrolled() : Window({.title = "滚动", .module = "0999"}) {
        Column{field, stretch}.fill(content);
        field->installEventFilter(this);
        Column{Grow{Scroll{content, Qt::Vertical}}}.fill(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        paintings += event->type() == QEvent::Paint;
        return Window::eventFilter(watched, event);
    }

    QWidget* content = new QWidget;
    QLineEdit* field = new QLineEdit;
};
REGISTER_WINDOW(w_scrolled);

// A part that no longer fits as the window is due to paint moves into a scroll area, whose widgets ask to be painted
// a round of events later: they are painted with the window, not once more after it.
TEST(Windows, what_moves_into_a_scroll_area_as_the_window_paints_is_painted_once) {
    Desk desk;
    desk.open("w_scrolled");
    desk.run([] {});
    auto& window = dynamic_cast<w_scrolled&>(*desk.window());
    ASSERT_FALSE(window.findChild<QScrollArea*>());
    w_scrolled::paintings = 0;
    desk.run([&] {
        window.update();
        ::post(&window, [&] { window.content->setMinimumHeight(window.height() * 2); });
    });
    desk.run([] {});
    ASSERT_TRUE(window.findChild<QScrollArea*>());
    EXPECT_EQ(w_scrolled::paintings, 1);
}

// Two labels, one right in a frame of the window and one three frames deeper; the layouts that the window itself
// answers are counted.
class w_nested final : public Window {
public:
    static inline int layouts = 0;

    w_nested() : Window({.title = "框中框", .module = "0999"}) {
        Column{Group{"甲", shallow}, Group{"乙", Group{"丙", Group{"丁", deep}}}}.fill(this);
        installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        layouts += watched == this && event->type() == QEvent::LayoutRequest;
        return Window::eventFilter(watched, event);
    }

    QLabel* shallow = new QLabel("短");
    QLabel* deep = new QLabel("短");
};
REGISTER_WINDOW(w_nested);

// Each frame that has been laid out asks the one around it for room, a round of events later. Answered from the
// innermost out, the window is laid out once, when the deepest frame's asking has come up to it.
TEST(Windows, frames_that_ask_for_room_at_several_depths_lay_out_the_window_once) {
    Desk desk;
    desk.open("w_nested");
    desk.run([] {});
    auto& window = dynamic_cast<w_nested&>(*desk.window());
    w_nested::layouts = 0;
    desk.run([&] {
        window.shallow->setText("一段长得多的文字");
        window.deep->setText("一段长得多的文字");
    });
    desk.run([] {});
    EXPECT_EQ(w_nested::layouts, 1);
    EXPECT_GE(window.deep->width(), window.deep->sizeHint().width());
}

// Only lists and trees look otherwise behind another window, where their selection is paler, and a scroll area that had
// the cursor shows nothing of it; the rest keeps still.
TEST(Windows, a_window_behind_a_dialog_is_not_painted_again) {
    Desk desk;
    desk.open("w_tabbed");
    desk.run([] {});
    QTreeWidget tree;
    desk.run([&] { tree.ensurePolished(); });
    EXPECT_EQ(tree.palette().color(QPalette::Inactive, QPalette::Highlight), look::selection);
    EXPECT_NE(tree.palette().color(QPalette::Active, QPalette::Highlight), look::selection);

    w_tabbed::paintings = 0;
    desk.open("w_question", "甲");
    desk.click("接受");
    EXPECT_EQ(w_tabbed::paintings, 0);
}

// A scrolled content that fits is held without scroll bars, yet with a scroll area's sizes; once it no longer fits, a
// scroll area holds it. Tab goes through its fields either way.
TEST(Layouts, a_scroll_makes_its_bars_only_once_its_content_no_longer_fits) {
    QWidget window;
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    auto* after = new QLineEdit;
    auto* content = new QWidget;
    Column{first, second}.fill(content);
    content->setMinimumSize(200, 150);
    Column{Grow{Scroll{content}}, after}.fill(&window);
    QWidget* scroll = content->parentWidget();

    auto* alike_content = new QWidget;
    Column{new QLineEdit, new QLineEdit}.fill(alike_content);
    alike_content->setMinimumSize(200, 150);
    QScrollArea alike;
    alike.setFrameShape(QFrame::NoFrame);
    alike.setWidgetResizable(true);
    alike.setWidget(alike_content);
    EXPECT_EQ(scroll->sizeHint(), alike.sizeHint());
    EXPECT_EQ(scroll->minimumSizeHint(), alike.minimumSizeHint());
    EXPECT_EQ(scroll->sizePolicy(), alike.sizePolicy());

    order_tabs_as_laid_out(&window);
    EXPECT_EQ(first->nextInFocusChain(), second);
    EXPECT_EQ(second->nextInFocusChain(), after);

    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.findChildren<QScrollBar*>().isEmpty());
    EXPECT_EQ(content->geometry(), scroll->rect());

    window.resize(300, 100);
    QApplication::processEvents();
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->widget(), content);
    EXPECT_EQ(area->geometry(), scroll->rect());
    EXPECT_GE(content->height(), 150);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    order_tabs_as_laid_out(&window);
    EXPECT_EQ(second->nextInFocusChain(), after);
}

// All that a window shows below its toolbar scrolls down while the window is too short for it: one that stands alone
// grows as far as its screen lets it first. Once its content is low enough again, it shows without bars; the cursor
// goes to its fields, never to what scrolls them, and the field that has it keeps it as the bars come and go.
TEST(Layouts, a_window_too_short_for_its_content_scrolls_down_only_while_it_is) {
    QWidget window;
    auto* content = new QWidget;
    auto* typing = new QLineEdit;
    Column{new QLineEdit, typing, stretch}.fill(content);
    content->setMinimumHeight(400);
    Column{Grow{scrolled_when_short(content)}}.fill(&window);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    typing->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(window.findChild<QScrollArea*>());
    EXPECT_GE(window.height(), 400);
    ASSERT_EQ(QApplication::focusWidget(), typing);

    content->setMinimumHeight(2 * window.screen()->availableSize().height());
    QApplication::processEvents();
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    EXPECT_EQ(window.height(), room_alone(window).height());
    EXPECT_GE(content->height(), content->minimumHeight());
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), typing);

    content->setMinimumHeight(100);
    // The scroll area that it gives up goes a round of events later.
    for (int round = 0; round < 2; ++round)
        QApplication::processEvents();
    EXPECT_FALSE(window.findChild<QScrollArea*>());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->height(), window.height());
    EXPECT_EQ(content->parentWidget()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), typing);
}

// A pane that yields keeps its shares while there is room for every pane, then what the others leave, and folds
// behind its handle where that is less than half of its least; the window never needs room for it. Made taller again,
// it has its share back.
TEST(Layouts, a_pane_that_yields_gives_up_its_room_to_the_others_first) {
    struct Pane : QWidget {
        explicit Pane(int least) : least(least) {}
        QSize minimumSizeHint() const override { return {10, least}; }
        int least;
    };
    QWidget window;
    auto* found = new Pane(100);
    auto* form = new Pane(200);
    Column{SplitDown{{Yields{found}, 1}, {form, 3}}}.fill(&window);
    auto* splitter = window.findChild<QSplitter*>();
    ASSERT_TRUE(splitter);
    window.show();
    const int handle = splitter->handleWidth();
    EXPECT_EQ(splitter->minimumSizeHint().height(), 200 + handle);
    const struct {
        int height, found, form;
    } cases[] = {{400 + handle, 100, 300}, {260 + handle, 60, 200}, {240 + handle, 0, 240}, {400 + handle, 100, 300}};
    for (const auto& one : cases) {
        window.resize(300, one.height);
        QApplication::processEvents();
        EXPECT_EQ(found->height(), one.found) << one.height;
        EXPECT_EQ(form->height(), one.form) << one.height;
        EXPECT_TRUE(splitter->isCollapsible(0));
    }
}

// Side by side, each pane has what it asks for, as a list the room of all its columns, before the rest is shared out by
// the shares; where there is not room for all that they ask for, the one that yields keeps its least and the other has
// the rest, so that the divider stands as what they hold asks for more or less, and below the least of both the one
// that yields has what is left, below which it folds as before. A pane that asks for less than its share has its
// share.
TEST(Layouts, panes_side_by_side_have_what_they_ask_for_the_one_that_yields_last) {
    struct Pane : QWidget {
        Pane(int least, int asks) : least(least), asks(asks) {}
        QSize minimumSizeHint() const override { return {least, 10}; }
        QSize sizeHint() const override { return {asks, 10}; }
        int least, asks;
    };
    QWidget window;
    auto* related = new Pane(100, 300);
    auto* owed = new Pane(200, 600);
    Column{Split{{Yields{related}, 1}, {owed, 4}}}.fill(&window);
    auto* splitter = window.findChild<QSplitter*>();
    ASSERT_TRUE(splitter);
    window.show();
    const int handle = splitter->handleWidth();
    const struct {
        int width, related, owed;
    } cases[] = {
        // Room for both: the one that yields has what it asks for, more than its fifth, and the other the rest.
        {1000 + handle, 300, 700},
        {900 + handle, 300, 600},
        // Short of it: the one worked in has all but the least of the one that yields.
        {800 + handle, 100, 700},
        {700 + handle, 100, 600},
        // Short of the least of both: as before, what yields has what is left, and folds below half of its least.
        {260 + handle, 60, 200},
        {240 + handle, 0, 240},
        {2000 + handle, 400, 1600},
        {1000 + handle, 300, 700},
    };
    for (const auto& one : cases) {
        window.resize(one.width, 100);
        QApplication::processEvents();
        EXPECT_EQ(related->width(), one.related) << one.width;
        EXPECT_EQ(owed->width(), one.owed) << one.width;
    }
    // At a width short of what they ask for, the divider stands as the one worked in asks for more or less; and at
    // one that had room for both, it moves only as far as what is asked for takes it, and not back.
    window.resize(800 + handle, 100);
    for (const int asks : {650, 500, 600}) {
        owed->asks = asks;
        owed->updateGeometry();
        QApplication::processEvents();
        EXPECT_EQ(related->width(), 100) << asks;
    }
    window.resize(1000 + handle, 100);
    for (const auto& [asks, width] : {std::pair{600, 300}, {750, 250}, {650, 250}}) {
        owed->asks = asks;
        owed->updateGeometry();
        QApplication::processEvents();
        EXPECT_EQ(related->width(), width) << asks;
    }
}

// A pane of a splitter that asks for `least` of height, with a field that the keyboard goes into.
struct Pane : QWidget {
    explicit Pane(int least) : least(least), field(new QLineEdit(this)) {}
    QSize minimumSizeHint() const override { return {10, least}; }
    int least;
    QLineEdit* field;
};

// The pane that the keyboard goes into is worked in: a folded one that yields comes back with its least and the
// other yields to it, as it does again once the keyboard goes back. A click on the handle of a folded pane opens it
// and takes the keyboard into it, and so does a search that fills the list in it.
TEST(Layouts, a_pane_that_the_operator_moves_into_comes_back_into_sight) {
    QWidget window;
    auto* found = new Pane(100);
    auto* form = new Pane(200);
    Column{SplitDown{{Yields{found}, 1}, {form, 3}}}.fill(&window);
    auto* splitter = window.findChild<QSplitter*>();
    const int handle = splitter->handleWidth();
    window.resize(300, 240 + handle);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto expect = [&](const char* step, int found_height, int form_height, QWidget* keyboard) {
        QApplication::processEvents();
        EXPECT_EQ(found->height(), found_height) << step;
        EXPECT_EQ(form->height(), form_height) << step;
        EXPECT_EQ(QApplication::focusWidget(), keyboard) << step;
        // The window asks no room for the pane that yields now, only for the least of the one worked in.
        EXPECT_EQ(splitter->minimumSizeHint().height(), (found_height ? 100 : 200) + handle) << step;
    };
    form->field->setFocus();
    expect("in the form", 0, 240, form->field);
    // Put there by the program, as a save puts it on the list of records, the list shows it and the form keeps its
    // place in the window.
    found->field->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(found->height(), 100);
    EXPECT_EQ(splitter->minimumSizeHint().height(), 200 + handle);
    form->field->setFocus();
    expect("back in the form from the program's", 0, 240, form->field);
    found->field->setFocus(Qt::TabFocusReason);
    expect("into the list by a key", 100, 140, found->field);
    form->field->setFocus();
    expect("back in the form", 0, 240, form->field);
    QSplitterHandle* folded = splitter->handle(1);
    QTest::mouseClick(folded, Qt::LeftButton, {}, folded->rect().center());
    expect("a click on its handle", 100, 140, found->field);
    form->field->setFocus();
    expect("in the form again", 0, 240, form->field);
    layout_widgets::take_room(*found->field);
    expect("a search", 100, 140, found->field);
}

// A folded pane opened by a click on its handle, as 财务收款's 收款记录, gives the cursor to its first field or list,
// not to a button before it, which Space would press; a pane that holds only buttons gives it to the first.
TEST(Layouts, a_pane_opened_by_its_handle_starts_on_a_field_before_a_button) {
    struct Receipts : QWidget {
        QSize minimumSizeHint() const override { return {10, 100}; }
        QPushButton* refund = new QPushButton("退款处理", this);
        QLineEdit* field = new QLineEdit(this);
    };
    for (const bool with_field : {true, false}) {
        SCOPED_TRACE(with_field);
        QWidget window;
        auto* form = new Pane(200);
        auto* receipts = new Receipts;
        receipts->field->setVisible(with_field);
        Column{SplitDown{{form, 3}, {Yields{receipts}, 1}}}.fill(&window);
        auto* splitter = window.findChild<QSplitter*>();
        window.resize(300, 240 + splitter->handleWidth());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        form->field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(receipts->height(), 0);
        QSplitterHandle* folded = splitter->handle(1);
        QTest::mouseClick(folded, Qt::LeftButton, {}, folded->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(receipts->height(), 100);
        EXPECT_EQ(QApplication::focusWidget(), with_field ? static_cast<QWidget*>(receipts->field) : receipts->refund);
    }
}

// A page opens on the first field of the tab in front, as 销售登记's 付款事件, not on the tab bar before it, which
// takes nothing typed, also where the window gave the keyboard to its tabs as it was made; a field that it gave it to
// keeps it.
TEST(Layouts, a_page_with_tabs_starts_on_the_first_field_of_the_tab_in_front) {
    QWidget window;
    auto* tabs = new QTabWidget;
    auto* schedule = new QLineEdit;
    auto* signing = new QLineEdit;
    Column{Tabs{tabs, {{"付款事件", schedule}, {"签约信息", signing}}}}.fill(&window);
    for (const int front : {0, 1}) {
        tabs->setCurrentIndex(front);
        QWidget* field = front == 0 ? schedule : signing;
        EXPECT_EQ(layout_widgets::first_stop(window), field) << front;
        EXPECT_EQ(layout_widgets::stop_at(*tabs), field) << front;
        EXPECT_EQ(layout_widgets::stop_at(*tabs->tabBar()), field) << front;
    }
    EXPECT_EQ(layout_widgets::stop_at(*schedule), schedule);
}

// A window's tabs turn by Ctrl+PageDown and Ctrl+PageUp from a field of their pages, from the tabs or from a field
// beside them, past a page that may not be taken and round from the last to the first; from a field the cursor goes to
// the first of the page turned to. Beside two rows of tabs, and without Ctrl, the keys are the control's.
TEST(Layouts, a_windows_tabs_turn_by_ctrl_and_page_down_or_up) {
    w_sheet window;
    auto* tabs = new QTabWidget;
    auto* schedule = new QLineEdit;
    auto* signing = new QLineEdit;
    auto* rights = new QLineEdit;
    auto* search = new QLineEdit;
    Column{search, Tabs{tabs, {{"付款事件", schedule}, {"签约信息", signing}, {"折扣权限", rights}}}}.fill(&window);
    tabs->widget(1)->setEnabled(false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    schedule->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int front;
        QWidget* cursor;
    } presses[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 2, rights},
        {Qt::Key_PageDown, Qt::ControlModifier, 0, schedule},
        {Qt::Key_PageUp, Qt::ControlModifier, 2, rights},
        {Qt::Key_PageUp, Qt::ControlModifier, 0, schedule},
        {Qt::Key_PageDown, Qt::NoModifier, 0, schedule},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 0, schedule},
    };
    for (const auto& [key, modifiers, front, cursor] : presses) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_EQ(tabs->currentIndex(), front) << key << " " << modifiers;
        EXPECT_EQ(QApplication::focusWidget(), cursor) << key << " " << modifiers;
    }
    // On the tabs, the cursor stays there.
    tabs->tabBar()->setFocus();
    QTest::keyClick(tabs->tabBar(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
    search->setFocus();
    QTest::keyClick(search, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), schedule);
    auto* other = new QTabWidget(&window);
    other->addTab(new QWidget, "付款事件");
    other->addTab(new QWidget, "收款记录");
    other->show();
    search->setFocus();
    QTest::keyClick(search, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(other->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), search);
}

// An Alt key that no button, tab or item of the window answers types nothing in a field of any kind, where Qt would
// type its letter; those that they answer reach them from every field, Alt+↓ opens a list, and a key without Alt types.
TEST(Windows, an_alt_key_that_nothing_answers_types_nothing_in_a_field) {
    w_sheet window;
    auto* line = new QLineEdit;
    auto* choice = new QComboBox;
    choice->setEditable(true);
    choice->addItems({"一次性付款", "分期付款"});
    choice->setEditText("");
    auto* lines = new QPlainTextEdit;
    auto* rich = new QTextEdit;
    auto* date = new QDateEdit(QDate(2026, 3, 1));
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, "付款事件(&P)");
    tabs->addTab(new QWidget, "收款记录(&R)");
    auto* find = new QPushButton("查找(&S)");
    int found = 0;
    QObject::connect(find, &QPushButton::clicked, [&found] { ++found; });
    // A button out of sight answers no key.
    auto* hidden = new QPushButton("打印(&F)");
    Column{Row{line, choice, date, find, hidden}, Row{lines, rich}, tabs}.fill(&window);
    hidden->hide();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto typed = [&] {
        return QStringList{line->text(), choice->currentText(), lines->toPlainText(), rich->toPlainText(),
                           date->text()};
    };
    const QStringList before = typed();
    for (QWidget* field : std::initializer_list<QWidget*>{line, choice, lines, rich, date}) {
        const char* kind = field->metaObject()->className();
        field->setFocus();
        for (const Qt::Key key : {Qt::Key_F, Qt::Key_1, Qt::Key_Space, Qt::Key_Comma})
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
                QTest::keyClick(field, key, modifiers);
        EXPECT_EQ(typed(), before) << kind;
        QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
        // A button's own key clicks it as a click shows, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&found] { return found == 1; })) << kind;
        found = 0;
        QTest::keyClick(field, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(tabs->currentIndex(), 1) << kind;
        tabs->setCurrentIndex(0);
    }
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(choice->view()->isVisible());
    QTest::keyClick(choice->view(), Qt::Key_Escape);
    QTest::keyClick(line, Qt::Key_F);
    QTest::keyClicks(lines, "F");
    EXPECT_EQ(line->text(), "f");
    EXPECT_EQ(lines->toPlainText(), "F");
}

// Where the cursor stood in a list as it folded, the window being made lower, the keyboard coming back to it with the
// window, as another window goes, is not the operator moving in: the list stays folded until he does. A click into the
// form that yielded to it, which shows what he clicked, leaves the panes as they stand.
TEST(Layouts, the_cursor_coming_back_with_its_window_leaves_the_panes_as_they_stood) {
    QWidget window;
    auto* outside = new QLineEdit;
    auto* found = new Pane(100);
    auto* form = new Pane(200);
    Column{outside, SplitDown{{Yields{found}, 1}, {form, 3}}}.fill(&window);
    const int handle = window.findChild<QSplitter*>()->handleWidth();
    window.resize(300, 400 + handle + outside->sizeHint().height() + layout_widgets::gap);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    found->field->setFocus();
    window.resize(300, window.height() - 160);
    QApplication::processEvents();
    ASSERT_EQ(found->height(), 0);
    ASSERT_EQ(form->height(), 240);
    const auto expect = [&](const char* step, int found_height, int form_height, QWidget* keyboard) {
        QApplication::processEvents();
        EXPECT_EQ(found->height(), found_height) << step;
        EXPECT_EQ(form->height(), form_height) << step;
        EXPECT_EQ(QApplication::focusWidget(), keyboard) << step;
    };
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    expect("back from another window", 0, 240, found->field);
    form->field->setFocus(Qt::BacktabFocusReason);
    found->field->setFocus(Qt::TabFocusReason);
    expect("into the list by a key", 100, 140, found->field);

    // A click into a form whose field was in sight leaves the panes as they stand, after the mouse has rested as well,
    // so that nothing moves under the pointer as the button comes up, for a second click or for the next of the task;
    // a key gives the form its room.
    const auto rest = [] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); };
    form->field->setFocus(Qt::MouseFocusReason);
    expect("into the form as it is clicked", 100, 140, form->field);
    rest();
    expect("into the form by a click", 100, 140, form->field);
    found->field->setFocus(Qt::TabFocusReason);
    form->field->setFocus(Qt::TabFocusReason);
    expect("into the form by a key", 0, 240, form->field);
    outside->setFocus(Qt::MouseFocusReason);
    layout_widgets::take_room(*found);
    expect("a search from outside", 100, 140, outside);
    QTest::mouseClick(form->field, Qt::LeftButton);
    QTest::keyClick(form->field, Qt::Key_5);
    rest();
    expect("typed into after a click", 100, 140, form->field);
}

// The pages shown active, with room for a page of the given height.
bool shown_with_room(SheetPages& pages, int height) {
    pages.resize(300, 300);
    pages.show();
    pages.activateWindow();
    if (!QTest::qWaitForWindowActive(&pages))
        return false;
    pages.resize(pages.size() + QSize(300, height) - pages.viewport()->size());
    return true;
}

// A page taken again has the cursor where the operator left it, as Qt would have moved it on to the next control as
// the page went behind another: into a list folded behind its handle, which would then take its room back.
TEST(Layouts, a_page_taken_again_has_the_cursor_where_it_was_left) {
    SheetPages pages;
    auto* home = new QPushButton("首页");
    QMdiSubWindow* home_page = pages.add_home(home, "首页", {});
    auto* sheet = new QWidget;
    auto* form = new Pane(200);
    auto* found = new Pane(100);
    Column{SplitDown{{form, 3}, {Yields{found}, 1}}}.fill(sheet);
    ASSERT_TRUE(shown_with_room(pages, 240 + sheet->findChild<QSplitter*>()->handleWidth()));
    QMdiSubWindow* page = pages.add_page(sheet, "销售", {});
    form->field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(found->height(), 0);
    const int form_height = form->height();
    pages.setActiveSubWindow(home_page);
    ASSERT_EQ(QApplication::focusWidget(), home);
    pages.setActiveSubWindow(page);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->field);
    EXPECT_EQ(found->height(), 0);
    EXPECT_EQ(form->height(), form_height);
}

// A page starts on the control that its sheet chose as it was made, however it is shown, and a pane that yields and
// folds over it on the page opens as far as shows it: Qt would give the page its first control instead.
TEST(Layouts, a_page_starts_on_the_control_its_sheet_chose) {
    SheetPages pages;
    pages.add_home(new QPushButton("首页"), "首页", {});
    auto* sheet = new QWidget;
    auto* form = new Pane(200);
    auto* found = new Pane(100);
    Column{SplitDown{{form, 3}, {Yields{found}, 1}}}.fill(sheet);
    ASSERT_TRUE(shown_with_room(pages, 240 + sheet->findChild<QSplitter*>()->handleWidth()));
    found->field->setFocus();
    pages.add_page(sheet, "销售", {});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), found->field);
    EXPECT_GT(found->height(), 0);
}

// Controls beside the tabs stand at their corner while all fit on one line; in a narrower room they go above, and
// every tab stays in sight.
TEST(Layouts, controls_beside_the_tabs_go_above_them_rather_than_hide_one) {
    QWidget window;
    auto* tabs = new QTabWidget;
    auto* commands = new QWidget;
    auto* wide = new QPushButton("一个很宽很宽很宽很宽很宽很宽很宽的按钮");
    Row{wide}.fill(commands);
    Column{Tabs{tabs, {{"付款事件", new QWidget}, {"签约信息", new QWidget}}, commands}}.fill(&window);
    const int both = tabs->tabBar()->sizeHint().width() + commands->sizeHint().width();
    for (const int width : {both + 100, commands->sizeHint().width() + 20}) {
        window.resize(width, 300);
        window.show();
        // The controls that move ask for room of their own, a round of events later.
        for (int round = 0; round < 2; ++round)
            QApplication::processEvents();
        EXPECT_EQ(tabs->cornerWidget() == commands, width > both) << width;
        EXPECT_TRUE(commands->isVisible());
        EXPECT_LE(commands->mapTo(&window, QPoint()).x() + commands->width(), window.width()) << width;
        EXPECT_GE(commands->width(), commands->sizeHint().width()) << width;
        for (int index = 0; index < tabs->count(); ++index)
            EXPECT_TRUE(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(index))) << width;
    }
}

// Tab goes through the controls beside the tabs where they stand: after the tab bar while they share its line, before
// it once they have gone above it, and the page's fields come last, as the operator reads them down the screen.
TEST(Layouts, tab_reaches_the_controls_beside_the_tabs_where_they_stand) {
    QWidget window;
    auto* field = named("field", new QLineEdit);
    auto* tabs = new QTabWidget;
    auto* commands = new QWidget;
    Row{named("order", new QPushButton("购房订单")), named("audit", new QPushButton("销售审核"))}.fill(commands);
    Column{field, Tabs{tabs, {{"付款事件", named("schedule", new QLineEdit)}, {"签约信息", new QLineEdit}}, commands}}
        .fill(&window);
    tabs->tabBar()->setObjectName("tabs");
    order_tabs_as_laid_out(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int both = tabs->tabBar()->sizeHint().width() + commands->sizeHint().width();
    const struct {
        int width;
        QStringList stops;
    } cases[] = {{both + 100, {"tabs", "order", "audit", "schedule", "field"}},
                 {commands->sizeHint().width() + 20, {"order", "audit", "tabs", "schedule", "field"}},
                 {both + 100, {"tabs", "order", "audit", "schedule", "field"}}};
    for (const auto& [width, stops] : cases) {
        window.resize(width, 300);
        for (int round = 0; round < 2; ++round)
            QApplication::processEvents();
        ASSERT_EQ(tabs->cornerWidget() == commands, width > both) << width;
        field->setFocus();
        QStringList forward;
        for (qsizetype step = 0; step < stops.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(forward.join(' ').toStdString(), stops.join(' ').toStdString()) << width;
        QStringList back;
        for (qsizetype step = 0; step < stops.size(); ++step) {
            back.prepend(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        }
        EXPECT_EQ(back.join(' ').toStdString(), stops.join(' ').toStdString()) << width;
    }
}

// A page behind another asks for none of its width, so that a window is as wide as the page in front needs; brought
// forward, it asks for its room, and so does the split beside it, as it does again once the page goes behind.
TEST(Layouts, a_page_asks_for_its_width_only_while_it_is_in_front) {
    QWidget window;
    auto* tabs = new QTabWidget;
    auto* wide = new QWidget;
    wide->setMinimumWidth(900);
    Column{Split{{new QTreeWidget, 1}, {Tabs{tabs, {{"一", new QLineEdit}, {"二", Column{wide}}}}, 4}}}.fill(&window);
    window.resize(600, 300);
    window.show();
    QApplication::processEvents();
    const auto least = [&] { return window.minimumSizeHint().width(); };
    EXPECT_LT(least(), 600);

    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_GT(least(), 900);
    EXPECT_GE(wide->width(), 900);

    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_LT(least(), 600);
}

// Records the sizes it shows at and is given once shown.
class Sized final : public QWidget {
public:
    QSize shown_at;
    std::vector<QSize> resized;

protected:
    void showEvent(QShowEvent*) override { shown_at = size(); }
    void resizeEvent(QResizeEvent* event) override {
        if (isVisible())
            resized.push_back(event->size());
    }
};

// The current page of a tab widget shows at its real size and is laid out there once, not first at a size of no use.
TEST(Layouts, a_tab_page_shows_at_its_real_size) {
    QWidget window;
    auto* first = new Sized;
    auto* second = new Sized;
    auto* tabs = new QTabWidget;
    tabs->setTabPosition(QTabWidget::South);
    Column{Tabs{tabs, {{"一", Column{first}}, {"二", Column{second}}}}}.fill(&window);
    window.resize(400, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(first->shown_at, first->size());
    EXPECT_TRUE(first->resized.empty());
    EXPECT_GT(first->width(), 300);

    window.hide();
    window.resize(500, 350);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(first->shown_at, first->size());
    EXPECT_GT(first->width(), 400);

    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(second->shown_at, second->size());
    EXPECT_EQ(second->size(), first->size());
}

} // namespace

// Right after a dialog has closed no window is active until the desktop's events are taken: a panel then goes over the
// window that was active before it, whichever other windows are shown.
TEST(Windows, a_panel_shown_as_a_dialog_closes_goes_over_the_window_that_was_active) {
    Desk desk;
    std::vector<std::unique_ptr<QWidget>> windows;
    desk.run([&] {
        for (int i = 0; i < 4; ++i) {
            windows.push_back(std::make_unique<QWidget>());
            windows.back()->resize(400, 300);
            windows.back()->show();
        }
    });
    for (const auto& active : windows) {
        QPointer<QDialog> dialog;
        desk.run([&] { active->activateWindow(); });
        desk.run([&] {
            ASSERT_EQ(QApplication::activeWindow(), active.get());
            dialog = new QDialog(active.get());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->show();
            dialog->activateWindow();
        });
        desk.run([&] {
            ASSERT_EQ(QApplication::activeWindow(), dialog);
            dialog->close();
            EXPECT_EQ(QApplication::activeWindow(), nullptr);
            Progress progress("正在导入……", 10);
            progress.reach(1, "%p%");
            const auto* bar = active->findChild<QProgressBar*>();
            ASSERT_TRUE(bar);
            EXPECT_TRUE(bar->isVisible());
        });
    }
}

namespace {

// A list, as the grids are: it shows where its cursor stands, and its headings and bars stand around it.
class ListAlike final : public QWidget, public layout_widgets::ShowsCursor {
public:
    int least_showing_cursor() const override { return 40; }
};

} // namespace

// Fields that scroll in their own area end on the last line that fits whole; a list among them is no line of theirs,
// and where their foot cuts it, it shows what of it fits, where ending on the field above would leave it blank.
TEST(Layouts, a_list_among_fields_that_scroll_shows_what_of_it_fits_at_their_foot) {
    QWidget window;
    auto* content = new QWidget;
    auto* list = new ListAlike;
    list->setFixedHeight(110);
    auto* around = new QWidget;
    Column{list}.fill(around);
    Column{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit, around, stretch}
        .fill(content);
    Column{Grow{Scroll(content, Qt::Vertical)}}.fill(&window);
    window.resize(400, 260);
    window.show();
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    auto* area = window.findChild<layout_widgets::ScrollArea*>();
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->whole_lines());
    const int top = list->mapTo(area->viewport(), QPoint()).y();
    ASSERT_LT(top, area->height());
    ASSERT_GT(top + list->height(), area->height());
    EXPECT_EQ(area->viewport()->height(),
              area->height() - area->horizontalScrollBar()->isVisible() * area->horizontalScrollBar()->height());
    EXPECT_FALSE(list->visibleRegion().isEmpty());
}
