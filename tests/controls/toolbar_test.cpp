#include "controls/toolbar/toolbar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <set>

#include "controls/inputs/date_picker.h"
#include "controls/inputs/edits.h"
#include "controls/toolbar/checked_toolbar.h"
#include "functions/rights.h"
#include "functions/server.h"

#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

namespace {

// A field that keeps some keys for itself, as a text field does on some desktops (Ctrl+E to the end of its line, Ctrl+K
// deleting up to it), and counts those that it is then pressed by.
class KeepingKeys final : public QLineEdit {
public:
    const QStringList kept{"Ctrl+E", "Ctrl+F", "Ctrl+S", "Ctrl+A", "Ctrl+K"};
    QStringList pressed;

protected:
    static QString key_of(QEvent& event) {
        return QKeySequence(static_cast<QKeyEvent&>(event).keyCombination()).toString();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride)
            if (kept.contains(key_of(*event)))
                event->accept();
        if (event->type() == QEvent::KeyPress && kept.contains(key_of(*event)))
            pressed << key_of(*event);
        return QLineEdit::event(event);
    }
};

// Has one of everything that checks a right, and notes what was let through.
class w_commands final : public Window {
public:
    w_commands() : Window({.title = "命令", .module = "0205"}) {
        for (const QString event : {"ue_action_new", "ue_action_openedit", "ue_action_del", "ue_action_save",
                                    "ue_action_print", "ue_action_closeedit", "ue_help", "ue_copy"})
            handle(event, noting(event));
        auto* column = new QVBoxLayout(this);
        for (QWidget* each : std::initializer_list<QWidget*>{toolbar, older, refund, field, keeping})
            column->addWidget(each);
    }

    std::function<void()> noting(const QString& what) {
        return [this, what] { done << what; };
    }

    QStringList done;
    u_toolbar* toolbar =
        new u_toolbar(this, {"new", "EDIT", Tool("DEL", "刷新").unrestricted(), "SAVE", Tool("PRINT").restricted(),
                             Tool("COPY", "复制").restricted("11").raises("ue_copy"), "EXIT"});
    u_toolbar_cb* older = new u_toolbar_cb(this, {"HELP", Tool("IMPORT").runs(noting("import"))});
    uo_c_basebutton* refund = new uo_c_basebutton("退房", noting("refund"), "020512");
    uo_xp_textbox* field = named("sle_1", new uo_xp_textbox);
    KeepingKeys* keeping = named("sle_2", new KeepingKeys);
};
REGISTER_WINDOW(w_commands);

class Commands : public DatabaseTest {
protected:
    Commands() {
        gs_czybm = "00100007";
        desk.open("w_commands");
    }

    void grant(const QString& right) {
        sqlca.insert("tb_gy_power",
                     {{"fds_id", gs_czybm + right}, {"fds_czybm", gs_czybm}, {"fds_mkid", right}, {"fdb_power", 1}});
    }
    void click_refused(const QString& button) {
        desk.click(button);
        desk.see("你没有此项操作权限，请与系统管理员联系！");
    }
    w_commands& window() { return static_cast<w_commands&>(*desk.window()); }

    Desk desk;
};

TEST_F(Commands, EachButtonNeedsItsOwnRightAndARefusedOneDoesNothing) {
    grant("020501");
    grant("020511");
    for (const char* button : {"新增", "刷新", "保存", "复制", "退出"})
        desk.click(button);
    for (const char* button : {"修改", "打印", "退房"})
        click_refused(button);
    EXPECT_EQ(window().done,
              QStringList({"ue_action_new", "ue_action_del", "ue_action_save", "ue_copy", "ue_action_closeedit"}));
}

// From a field, a key clicks the button whose caption bears it, whatever the button's event, and so needs the same
// right; a key that no button bears here clicks nothing, nor does that of a button that is disabled.
TEST_F(Commands, AKeyClicksTheButtonThatBearsItWithItsRight) {
    grant("020511");
    desk.run([this] { window().field->setFocus(); });
    const struct {
        QKeySequence key;
        QString refusal;
    } presses[] = {
        {QKeySequence("Ctrl+F"), ""}, {QKeySequence("Ctrl+E"), "你没有此项操作权限，请与系统管理员联系！"},
        {QKeySequence("Ctrl+D"), ""}, {QKeySequence("Ctrl+S"), ""},
        {QKeySequence("Ctrl+9"), ""}, {QKeySequence("Ctrl+P"), "你没有此项操作权限，请与系统管理员联系！"},
        {QKeySequence("Ctrl+I"), ""}, {QKeySequence("F1"), ""},
    };
    for (const auto& [key, refusal] : presses) {
        desk.press(key[0].key(), key[0].keyboardModifiers());
        EXPECT_EQ(desk.read_box(), refusal) << key.toString().toStdString();
    }
    window().toolbar->of_toolsetenabled("SAVE", false);
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window().done, QStringList({"ue_action_del", "ue_action_save", "ue_copy", "import", "ue_help"}));
    EXPECT_EQ(window().toolbar->button("DEL")->toolTip(), "刷新 (Ctrl+F)");
}

// A key that a button in sight bears is the button's from a field that would keep it, Ctrl+A too, which a text field
// takes for selecting all of it; one that the window offers nothing by, or only a disabled button, stays the field's.
TEST_F(Commands, AButtonsKeyIsItsOwnInAFieldThatWouldKeepIt) {
    gs_czybm = "00000000";
    KeepingKeys& field = *window().keeping;
    desk.run([&] { field.setFocus(); });
    for (const QString& key : field.kept)
        desk.press(QKeySequence(key)[0].key(), QKeySequence(key)[0].keyboardModifiers());
    window().toolbar->of_toolsetenabled("SAVE", false);
    desk.press(Qt::Key_S, Qt::ControlModifier);
    window().toolbar->of_toolsetvisible("DEL", false);
    desk.press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(window().done, QStringList({"ue_action_openedit", "ue_action_del", "ue_action_save", "ue_action_new"}));
    EXPECT_EQ(field.pressed, QStringList({"Ctrl+K", "Ctrl+S", "Ctrl+F"}));
}

TEST_F(Commands, AGrantIsLookedUpAtEveryClickAndARefusalLasts) {
    grant("020512");
    desk.click("退房");
    sqlca.execute("delete from tb_gy_power"_sql);
    click_refused("退房");
    grant("020512");
    click_refused("退房");
    EXPECT_EQ(window().done, QStringList{"refund"});
}

TEST_F(Commands, TheSuperUserIsNeverRefused) {
    gs_czybm = "00000000";
    window().older->tag = "0601_help";
    for (const char* button : {"修改", "退房", "HELP"})
        desk.click(button);
    EXPECT_EQ(window().done, QStringList({"ue_action_openedit", "refund", "ue_help"}));
}

DB_TEST_F(Commands, TheOlderToolbarHasOneRightForAllItsButtons) {
    sqlca.insert("user_power", {{"user_id", gs_czybm}, {"gn_mk_id", "0601_a"}});
    window().older->tag = "0601_a";
    desk.click("IMPORT");
    window().older->tag = "0601_b";
    click_refused("IMPORT");
    window().older->tag.clear();
    click_refused("HELP");
    EXPECT_EQ(window().done, QStringList{"import"});
}

DB_TEST(DateFields, StartWithTheServersDateUnlessGivenOne) {
    EXPECT_EQ(uo_xp_editdatemask().text(), f_getsysdate().toString("yyyy-MM-dd"));
    EXPECT_EQ(uo_comctl_datetime().iuodatetime.of_getdatetime(), DateTime(f_getsysdate()));
    const uo_comctl_datetime given("2012年05月06日");
    EXPECT_EQ(given.date(), QDate(2012, 5, 6));
    EXPECT_EQ(given.text(), "2012年05月06日");
    // Like a date in a grid or a form, it asks for no input method.
    QInputMethodQueryEvent asked(Qt::ImEnabled);
    uo_comctl_datetime picker;
    QApplication::sendEvent(&picker, &asked);
    EXPECT_FALSE(asked.value(Qt::ImEnabled).toBool());
}

// Fusion keeps the picture that it paints of a date field by the palette that the field is painted with, and each
// field made anew has a palette of its own: each window opened added such pictures, which were never let go. Fields
// that look alike are painted with one palette.
DB_TEST(DateFields, ThatLookAlikeArePaintedWithOnePalette) {
    struct Recording final : QProxyStyle {
        Recording() : QProxyStyle("Fusion") {}
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const override {
            palettes.insert(option->palette.cacheKey());
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        mutable std::set<qint64> palettes;
    } style;
    apply_look();
    // In a window opened anew each time.
    for (int made = 0; made < 3; ++made) {
        QWidget window;
        auto* field = new uo_comctl_datetime({}, &window);
        field->setStyle(&style);
        field->resize(field->sizeHint());
        window.show();
        field->grab();
    }
    EXPECT_EQ(style.palettes.size(), 1U);
}

// The captions that show, from left to right and line by line.
QString row_of(u_toolbar& toolbar) {
    toolbar.show();
    toolbar.layout()->activate();
    QMap<std::pair<int, int>, QString> by_place;
    for (const auto* button : toolbar.findChildren<QAbstractButton*>())
        if (button->isVisible())
            by_place[{button->y(), button->x()}] = button->text();
    return by_place.values().join(' ');
}

TEST(Toolbar, ButtonsStandByPositionAndAreChangedByKey) {
    u_toolbar toolbar(nullptr, {"EDIT", "DEL", Tool("SAVE").disabled()});
    toolbar.add("EXPORT", 70);
    toolbar.add("REPORT", 60);
    toolbar.add("EXIT", 70);
    toolbar.of_toolsetvisible("DEL", false);
    EXPECT_EQ(row_of(toolbar), "修改 保存 报表 导出 退出");
    toolbar.of_toolsetvisible("DEL", true);
    EXPECT_EQ(row_of(toolbar), "修改 删除 保存 报表 导出 退出");

    EXPECT_FALSE(toolbar.of_toolgetenabled("SAVE"));
    toolbar.of_toolsetenabled("save", true);
    toolbar.of_toolsetenabled("UNDO", true);
    EXPECT_TRUE(toolbar.of_toolgetenabled("SAVE"));
    EXPECT_FALSE(toolbar.of_toolgetenabled("UNDO"));
}

// Too narrow for all of its buttons and the heading at its end, the toolbar goes on onto another line, in the buttons'
// order and cutting none of them short, while the heading stays where it stood, at the end of the first line; given
// the room again, it is one line as high as before.
TEST(Toolbar, GoesOnOntoAnotherLineWhereItsWindowIsTooNarrow) {
    QWidget window;
    auto* toolbar = new u_toolbar(&window, {"NEW", "EDIT", "DEL", "SAVE", "REPORT", "PRINT", "EXPORT", "EXIT", "HELP"});
    auto* heading = new QLabel("销售登记");
    toolbar->add_heading(heading);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins({});
    column->addWidget(toolbar);
    column->addStretch();
    window.setMinimumSize(1, 1);
    const int wide = toolbar->sizeHint().width() + 100;
    const auto shown_at = [&](int width) {
        window.resize(width, 300);
        window.show();
        // The toolbar asks for the height of its lines a round of events after it has placed them, and its window
        // lays it out again a round later.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        EXPECT_EQ(row_of(*toolbar), "新增 修改 删除 保存 报表 打印 导出 退出 帮助") << width;
        EXPECT_EQ(cut_off_controls(window), QStringList()) << width;
        return toolbar->height();
    };
    const auto at_the_end = [&] {
        return heading->geometry().right() + 1 == toolbar->width() - toolbar->layout()->contentsMargins().right();
    };
    const int one_line = shown_at(wide);
    const int top = heading->y();
    EXPECT_TRUE(at_the_end());
    EXPECT_GT(shown_at(wide / 2), one_line);
    EXPECT_TRUE(at_the_end());
    EXPECT_EQ(heading->y(), top);
    EXPECT_EQ(shown_at(wide), one_line);
    EXPECT_EQ(heading->y(), top);
}

TEST(Toolbar, MirrorsTheItemsOfAMenuThatHavePictures) {
    QMenu menu;
    int printed = 0;
    menu.addAction("无图");
    QAction* print = menu.addMenu("文件")->addAction(icon("print!"), "打印", [&] { ++printed; });
    QAction* leave = menu.addAction(icon("exit!"), "退出");
    u_toolbar toolbar;
    toolbar.of_readfrommenu(&menu);
    toolbar.of_readfrommenu(&menu);
    EXPECT_EQ(row_of(toolbar), "打印 退出");

    toolbar.buttons()[0]->click();
    print->setEnabled(false);
    leave->setVisible(false);
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(toolbar.buttons()[0]->isEnabled());
    EXPECT_EQ(row_of(toolbar), "打印");
}

} // namespace
