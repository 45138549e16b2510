#include "framework/question.h"
#include "framework/single.h"
#include "framework/work_menu.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/views/datawindow.h"
#include "platform/views/grid/table.h"
#include "shell/frame/modules.h"
#include "shell/login/older_rights.h"
#include "support/office/office.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <set>

namespace {

QStringList events;

// A sheet that notes the events that reach it.
class w_noting_sheet final : public wroot_sheet {
public:
    w_noting_sheet() : wroot_sheet({.title = "记事", .module = "0601", .menu = true}) {
        add_toolbar({"NEW", "DEL", Tool("SAVE").disabled(), "EXIT"});
        lay_out(Column{named("sle_1", new QLineEdit), button("cb_1", "别处", [] {}), stretch});
    }

private:
    void ue_action_new() override { events << "new"; }
    void ue_action_del() override { events << "del"; }
    void ue_action_save() override { events << "save"; }
};
REGISTER_WINDOW(w_noting_sheet);

class w_single_sheet final : public wroot_single {
public:
    w_single_sheet() : wroot_single({.title = "单表", .menu = true}, "d_qkcs") { lay_out(dw_master); }
};
REGISTER_WINDOW(w_single_sheet);

// A sheet with two buttons of one access key, as a sheet with two lists has, and a third of a key of its own.
class w_sharing_sheet final : public wroot_sheet {
public:
    w_sharing_sheet() : wroot_sheet({.title = "共键"}) {
        lay_out(Column{button("cb_1", "查找(&F)", [] { events << "cb_1"; }),
                       button("cb_2", "查找(&F)", [] { events << "cb_2"; }),
                       button("cb_3", "筛选(&S)", [] { events << "cb_3"; }), stretch});
    }
};
REGISTER_WINDOW(w_sharing_sheet);

// Two searches of one access key, the lower one made first, as a window with a list of sales over a list of changes.
class w_two_searches final : public wroot_sheet {
public:
    w_two_searches() : wroot_sheet({.title = "两个查找"}) {
        QWidget* lower = button("cb_lower", "查找(&F)", [] { events << "cb_lower"; });
        lay_out(Column{button("cb_room", "房间", [] {}), button("cb_upper", "查找(&F)", [] { events << "cb_upper"; }),
                       button("cb_date", "日期", [] {}), lower, stretch});
    }
};
REGISTER_WINDOW(w_two_searches);

// A sheet with something unsaved that its 筛选(S) asks about before it filters, as 预约登记 with a reservation typed.
class w_unsaved_sheet final : public wroot_sheet {
public:
    w_unsaved_sheet() : wroot_sheet({.title = "未存"}) {
        QWidget* filter = button("cb_1", "筛选(&S)", [] { events << "unsaved cb_1"; });
        lay_out(Column{filter, stretch});
        settles_before_leaving_by(
            *filter, [] { return true; },
            [] {
                events << "asked";
                return true;
            });
    }
};
REGISTER_WINDOW(w_unsaved_sheet);

// A sheet whose controls want more room than a small screen gives.
class w_wide_sheet final : public wroot_sheet {
public:
    w_wide_sheet() : wroot_sheet({.title = "宽表"}) {
        auto* wide = named("sle_1", new QLineEdit);
        wide->setMinimumWidth(1200);
        lay_out(Column{wide, stretch});
    }
};
REGISTER_WINDOW(w_wide_sheet);

// A dialog that saves a file.
class w_saving_dialog final : public wroot_response {
public:
    w_saving_dialog() : wroot_response({.title = "另存"}) {
        lay_out(Column{button("cb_1", "保存", [] { choose_file_to_save("保存", "PDF 文件 (*.pdf)"); })});
    }
};
REGISTER_WINDOW(w_saving_dialog);

class Frame : public Office {
protected:
    Frame() { events.clear(); }

    // What can be chosen in the menu bar, or in one of its menus.
    static QStringList offered(const QString& menu = {}) {
        const QWidget* holder = find_window("w_frame")->findChild<QMenuBar*>();
        for (const QAction* entry : holder->actions())
            if (entry->text().mid(3) == menu)
                holder = entry->menu();
        QStringList texts;
        for (const QAction* entry : holder->actions())
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                texts << entry->text().section('.', -1).section('\t', 0, 0);
        return texts;
    }

    // The same for the sheets among them.
    void on_each_sheet(const std::function<void(const MenuItem&, Window& sheet)>& look) {
        const Window* frame = desk.window();
        on_each_item([&](const MenuItem& item, Window& front) {
            if (&front != frame && !front.traits().modal)
                look(item, front);
        });
    }

    // Nothing of `sheet` is cut off on any of its pages, not only the one that it opens on.
    void expect_nothing_cut_off(const MenuItem& item, const Window& sheet) {
        EXPECT_EQ(cut_off_controls(sheet), QStringList()) << item.window.toStdString();
        for (QTabWidget* tabs : sheet.findChildren<QTabWidget*>()) {
            for (int index = 0; index < tabs->count() && tabs->isVisible(); ++index) {
                desk.run([&] { tabs->setCurrentIndex(index); });
                EXPECT_EQ(cut_off_controls(sheet), QStringList())
                    << item.window.toStdString() << " " << tabs->tabText(index).toStdString();
            }
        }
    }

    // A field in sight where the operator types a text of his own: the text of a drop-down or a date is a list's entry,
    // a day.
    static bool is_text_field(const QLineEdit& line) {
        return line.isVisible() && line.isEnabled() && !line.isReadOnly() && (line.focusPolicy() & Qt::TabFocus) &&
               !qobject_cast<QComboBox*>(line.parentWidget()) && !qobject_cast<QAbstractSpinBox*>(line.parentWidget());
    }

    static void put_on_workstation(const QString& code, const QStringList& modules) {
        for (int i = 0; i < modules.size(); ++i)
            sqlca.insert("tb_gy_gzt", {{"user_id", code}, {"mk_id", modules[i]}, {"fdn_px", i}});
    }
};

TEST_F(Frame, TheMenusAgreeWithTheModuleCatalogue) {
    QStringList places;
    int group = 4; // after the system's, the windows' and the help's
    for (const ModuleMenu& menu : module_menus()) {
        if (!menu.group.isEmpty())
            places << QString("%1 %2 0").arg(menu.group).arg(group);
        for (std::size_t i = 0; i < menu.items.size(); ++i)
            if (!menu.items[i].module.isEmpty())
                places << QString("%1 %2 %3").arg(menu.items[i].module).arg(group).arg(i + 1);
        ++group;
    }
    EXPECT_EQ(places, sqlca.texts(R"(select fds_mkid || ' ' || fdi_gid || ' ' || fdi_mid from tb_gy_module
                                     where fdn_mklevel < 3 order by fds_mkid)"_sql));
}

DB_TEST_F(Frame, WhatRightsHideOpensByNoRoute) {
    const QString clerk = add_operator("li", "李明", {"06", "0601", "0602", "0101"});
    put_on_workstation(clerk, {"0101", "0602", "0603", "0601"});
    log_in();
    EXPECT_EQ(offered().size(), 10);
    log_in("li");
    EXPECT_THAT(offered(), ElementsAre("系统", "统计报表", "基础数据", "帮助"));
    EXPECT_THAT(offered("基础数据"), ElementsAre("人事档案信息", "系统字典维护"));
    EXPECT_EQ(desk.text("mk_1"), "系统字典维护");
    EXPECT_EQ(desk.text("mk_2"), "人事档案信息");
    EXPECT_FALSE(desk.can_click("mk_3") || desk.can_click("t_gzt"));
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.see(no_right_text);

    sqlca.execute("delete from tb_gy_power where fds_mkid = '0602'"_sql);
    desk.click("系统字典维护");
    desk.see(no_right_text);
    desk.click("人事档案信息");
    EXPECT_EQ(desk.window_class(), "w_zl_rsdawh");
}

// Every window that an item of the menus opens asks what the item asks however it is opened, as another window's
// button, a pop-up, a reminder or a report's row opens it: short of its module or of its group, none opens.
DB_TEST_F(Frame, EveryWindowOfTheMenusNeedsItsItemsRightsHoweverItIsOpened) {
    const QString clerk = add_operator("li", "李明", sqlca.texts("select fds_mkid from tb_gy_module"_sql));
    log_in("li");
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (item.module.isEmpty())
                continue;
            SCOPED_TRACE(item.module.toStdString());
            // Data initialisation is the super user's alone, and says so before it is made.
            const QString refusal = item.window == "w_init" ? "超级用户才能使用数据初始化！" : no_right_text;
            for (const QString& right : {menu.group, item.module}) {
                sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = ?"_sql(clerk, right));
                desk.run([&] { open_window(item.window, item_parameter(item)); });
                EXPECT_EQ(desk.read_box(), refusal);
                EXPECT_FALSE(find_window(item.window));
                sqlca.execute(
                    "insert into tb_gy_power (fds_id, fds_czybm, fds_mkid, fdb_power) values (?, ?, ?, 1)"_sql(
                        clerk + right, clerk, right));
            }
        }
}

// A window that an item of the menus opens needs that item's module however it is reached: 销控查询's pop-up opens
// 意向房源检索, a payment event's 费用 button 费用项目维护, each as the item does, from the window in front.
DB_TEST_F(Frame, AWindowOfTheMenusOpenedFromAnotherNeedsItsModule) {
    const struct {
        QString opener, window;
        QStringList opener_rights, own_rights;
    } routes[] = {
        {"w_xs_xkb", "w_xs_fyjs", {"02", "0203"}, {"0204"}},
        {"w_zl_fkfs", "w_xt_ejfywh", {"01", "0104"}, {"06", "0603"}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.window.toStdString());
        const QString clerk = add_operator(route.window.right(4), "李明", route.opener_rights);
        log_in(route.window.right(4));
        open_module(route.opener_rights.last());
        ASSERT_EQ(desk.window_class(), route.opener);
        desk.run([&] { open_window(route.window); });
        desk.see(no_right_text);
        EXPECT_FALSE(find_window(route.window));
        EXPECT_EQ(desk.window_class(), route.opener);

        for (const QString& module : route.own_rights)
            sqlca.execute("insert into tb_gy_power (fds_id, fds_czybm, fds_mkid, fdb_power) values (?, ?, ?, 1)"_sql(
                clerk + module, clerk, module));
        desk.run([&] { open_window(route.window); });
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(desk.window_class(), route.window);
        desk.close();
        desk.close();
    }
}

TEST_F(Frame, SheetsAreTabsThatOpenOnceAndFillTheFrame) {
    log_in();
    Window* frame = desk.window();
    frame->showNormal();
    frame->resize(1366, 700);
    desk.menu({"基础数据", "人事档案信息"});
    Window* staff = desk.window();
    EXPECT_GE(staff->width(), 1150);
    EXPECT_GE(staff->height(), 610);
    desk.menu({"基础数据", "系统字典维护"});
    desk.menu({"基础数据", "人事档案信息"});
    EXPECT_EQ(desk.window(), staff);

    desk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(desk.window_class(), "w_xtzdwh");
    desk.menu({"基础数据", "人事档案信息"});
    desk.click("退出"); // the page that comes to the front fills the frame too
    EXPECT_EQ(desk.window_class(), "w_xtzdwh");
    EXPECT_GE(desk.window()->width(), 1150);
    desk.menu({"系统", "关闭所有窗口"});
    desk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(desk.window(), frame);
    EXPECT_TRUE(desk.can_click("t_gzt"));
    EXPECT_FALSE(offered().contains("操作"));

    // The panel fills it again when the last sheet leaves by its own button.
    desk.menu({"基础数据", "人事档案信息"});
    desk.click("退出");
    const QWidget* panel = frame->findChild<QWidget*>("workstation");
    EXPECT_GE(panel->width(), 1150);
    EXPECT_GE(panel->height(), 610);
}

// Qt shows a page, hides it to maximise it and shows it again: a sheet's controls see only the last, at full size.
TEST_F(Frame, ASheetShowsOnceAtItsSizeUnderItsTitledTab) {
    log_in();
    struct Shows : QObject {
        int of_field = 0;
        QSize of_sheet;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && watched->objectName() == "sle_1")
                ++of_field;
            if (event->type() == QEvent::Show && watched->objectName() == "w_noting_sheet")
                of_sheet = static_cast<QWidget*>(watched)->size();
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    desk.open("w_noting_sheet");
    qApp->removeEventFilter(&shows);
    EXPECT_EQ(shows.of_field, 1);
    EXPECT_EQ(shows.of_sheet, desk.window()->size());
    const auto* tabs = find_window("w_frame")->findChild<QMdiArea*>()->findChild<QTabBar*>();
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "记事");
}

// A file to save is offered the name of the window that asks: the sheet in front, or the dialog over it; not that of
// the sheet that was opened last, nor that of the sheet under the dialog.
TEST_F(Frame, AFileToSaveIsOfferedTheNameOfTheWindowThatAsks) {
    log_in();
    desk.open("w_noting_sheet");
    desk.open("w_single_sheet");
    desk.open("w_noting_sheet");
    desk.run([] { choose_file_to_save("导出", "Excel 文件 (*.xls)"); });
    desk.open("w_saving_dialog");
    desk.click("保存");
    desk.close();
    QStringList names;
    for (const QString& offered : desk.offered_files())
        names << QFileInfo(offered).fileName();
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(names, QStringList({"记事_" + day + ".xls", "另存_" + day + ".pdf"}));
}

// Qt maximises a sheet that comes to the front only if the one before it was, and a sheet that has closed no longer is.
TEST_F(Frame, TheSheetInFrontFillsTheFrameAfterAnotherHasClosed) {
    log_in();
    desk.menu({"基础数据", "系统字典维护"});
    desk.menu({"基础数据", "人事档案信息"});
    desk.click("退出");
    EXPECT_EQ(desk.window_class(), "w_xtzdwh");
    EXPECT_TRUE(desk.window()->parentWidget()->isMaximized());
    desk.press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(find_window("w_frame")->findChild<QMdiArea*>()->currentSubWindow()->isMaximized());
}

// The bar paints again only where its items change, as sheets come to the front with their menus or without.
TEST_F(Frame, TheMenuBarOnTheScreenIsTheOneThatAFullPaintGives) {
    log_in();
    Window* frame = desk.window();
    frame->showNormal();
    frame->resize(1366, 700);
    auto* bar = frame->findChild<QMenuBar*>();
    const auto as_painted = [&] {
        const QRect place(bar->mapTo(frame, QPoint()), bar->size());
        const QImage shown = frame->screen()->grabWindow(frame->winId()).toImage().copy(place);
        return shown.convertToFormat(QImage::Format_RGB32) ==
               bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const QString sheet : {"w_noting_sheet", "w_wide_sheet", "w_single_sheet", "w_noting_sheet"}) {
        desk.open(sheet);
        EXPECT_TRUE(as_painted()) << sheet.toStdString();
    }
    desk.menu({"系统", "关闭所有窗口"});
    EXPECT_TRUE(as_painted());
}

// Alt tapped alone hands the bar to the keyboard: the entry that ↓ would open is marked on the screen as an open one
// is, → and ← move the mark along the bar, and Esc takes it away; the bar on the screen is still the one that a full
// paint gives.
TEST_F(Frame, TheMenuBarEntryThatTheKeyboardIsOnIsMarkedOnTheScreen) {
    log_in();
    desk.open("w_noting_sheet");
    Window* frame = find_window("w_frame");
    auto* bar = frame->findChild<QMenuBar*>();
    QStringList titles;
    for (const QAction* item : bar->actions())
        if (item->isVisible())
            titles << item->text();
    ASSERT_GE(titles.size(), 3);
    // The entries more than a third of whose place is in the colour of the mark.
    const auto marked = [&] {
        const QImage shown = frame->screen()
                                 ->grabWindow(frame->winId())
                                 .toImage()
                                 .copy(QRect(bar->mapTo(frame, QPoint()), bar->size()))
                                 .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
        const QRgb mark = bar->palette().color(QPalette::Highlight).rgb();
        QStringList entries;
        for (QAction* item : bar->actions()) {
            const QRect place = bar->actionGeometry(item);
            int in_mark = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    in_mark += shown.pixel(x, y) == mark;
            if (item->isVisible() && in_mark * 3 > place.width() * place.height())
                entries << item->text();
        }
        return entries;
    };
    const std::pair<Qt::Key, QStringList> steps[] = {
        {Qt::Key_unknown, {}},        {Qt::Key_Alt, {titles[0]}},  {Qt::Key_Right, {titles[1]}},
        {Qt::Key_Right, {titles[2]}}, {Qt::Key_Left, {titles[1]}}, {Qt::Key_Escape, {}},
    };
    for (const auto& [key, expected] : steps) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // To what has the keyboard, as the screen's keys go: the bar, once Alt has handed it over.
        if (key != Qt::Key_unknown)
            desk.run([key] { QTest::keyClick(QApplication::focusWidget(), key); });
        EXPECT_EQ(marked(), expected);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "sle_1");
}

TEST_F(Frame, TheSheetMenuObeysTheToolbarAndLeavesATextItsKeys) {
    add_operator("li", "李明", {"060101"});
    log_in("li");
    desk.open("w_noting_sheet");
    desk.fill("sle_1", "typed");
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.press(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(desk.text("sle_1").toUpper(), "TYPEDP");
    EXPECT_THAT(events, ElementsAre("new"));

    desk.click("别处");
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.menu({"操作", "删除记录"});
    desk.see(no_right_text);
    desk.control<u_toolbar>("uo_1").of_toolsetenabled("SAVE", true);
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(events, ElementsAre("new", "new", "save"));

    desk.open("w_single_sheet");
    EXPECT_THAT(offered("操作"),
                ElementsAre("增加记录", "数据刷新", "拷加记录", "取消操作", "定位查询", "移动", "返回"));
    desk.menu({"操作", "返回"});
    EXPECT_TRUE(offered("操作").contains("数据存盘"));
}

TEST_F(Frame, ToolbarsAreSetUpAndTheScreenIsPrinted) {
    log_in();
    auto& sheet_bar = desk.control<QToolBar>("sheet_bar");
    auto& frame_bar = desk.control<QToolBar>("frame_bar");
    desk.open("w_noting_sheet");
    desk.menu({"系统", "工具条设置"});
    desk.fill("cbx_show", "1");
    desk.click("左边");
    desk.click("框架窗口工具条");
    EXPECT_TRUE(desk.control<QRadioButton>("rb_top").isChecked());
    desk.click("结束设置");
    EXPECT_TRUE(sheet_bar.isVisible() && !frame_bar.isVisible());
    EXPECT_EQ(sheet_bar.orientation(), Qt::Vertical);
    // It shows the items of the sheet in front, whichever that is.
    const QList<QAction*> first_items = sheet_bar.actions();
    EXPECT_FALSE(first_items.isEmpty());
    desk.open("w_single_sheet");
    EXPECT_TRUE(sheet_bar.isVisible());
    EXPECT_FALSE(sheet_bar.actions().isEmpty());
    EXPECT_NE(sheet_bar.actions(), first_items);
    desk.close();
    EXPECT_EQ(sheet_bar.actions(), first_items);
    desk.close();
    EXPECT_FALSE(sheet_bar.isVisible());

    desk.press(Qt::Key_P, Qt::ShiftModifier);
    desk.answer("开始打印屏幕吗?", Answer::yes);
    EXPECT_GT(QFileInfo(desk.printed().value(0)).size(), 5000);
}

// Nothing moves under the pointer as sheets come and go, and a slip of Enter does not end the program.
DB_TEST_F(Frame, TheSystemMenuDisablesWhatCannotActAndExitAsksNoFirst) {
    add_operator("li", "李明", {"06", "0601", "0602"});
    log_in("li");
    const auto listed = [] {
        QStringList texts;
        for (const QAction* entry :
             find_window("w_frame")->findChild<QMenuBar*>()->actions().front()->menu()->actions())
            if (entry->isVisible() && !entry->isSeparator())
                texts << entry->text().section('.', -1).section('\t', 0, 0);
        return texts;
    };
    const QStringList all = listed();
    EXPECT_EQ(all.mid(0, 2), (QStringList{"关闭窗口", "关闭所有窗口"}));
    EXPECT_FALSE(offered("系统").contains("关闭窗口"));
    desk.menu({"基础数据", "人事档案信息"});
    EXPECT_TRUE(offered("系统").contains("关闭窗口"));
    desk.click("退出");
    EXPECT_FALSE(offered("系统").contains("关闭所有窗口"));
    EXPECT_EQ(listed(), all);

    desk.menu({"系统", "退出系统"});
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    desk.answer("结束 房地产销售管理系统?", Answer::no);
    EXPECT_EQ(desk.window_class(), "w_frame");
}

TEST_F(Frame, TheWindowMenuArrangesSheetsOnceItIsShown) {
    log_in();
    Window* frame = desk.window();
    desk.open("w_noting_sheet");
    desk.open("w_single_sheet");
    const QWidget* first = find_window("w_noting_sheet")->parentWidget();
    const QWidget* second = find_window("w_single_sheet")->parentWidget();
    const QRect whole = second->geometry();
    desk.press(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(second->geometry(), whole);
    EXPECT_FALSE(offered().contains("窗口"));

    desk.run([&] { frame->trigger("ue_setframebar"); });
    desk.press(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(second->geometry(), QRect(first->width(), 0, whole.width() / 2, whole.height()));
    desk.menu({"窗口", "水平排列"});
    EXPECT_EQ(second->geometry(), QRect(0, first->height(), whole.width(), whole.height() / 2));
    desk.menu({"窗口", "级联排列"});
    EXPECT_TRUE(second->y() > first->y() && second->geometry().intersects(first->geometry()));
    desk.menu({"窗口", "窗口铺满"});
    EXPECT_EQ(desk.window_class(), "w_single_sheet");
    EXPECT_EQ(desk.window()->size(), whole.size());
}

DB_TEST_F(Frame, TheOlderRightsSwitchItemsOff) {
    const QString clerk = add_operator("li", "李明", {"06", "0601", "0602", "0603", "060101", "060103"});
    sqlca.execute(R"(insert into czqxb (czybh, qx_id, isgroup) values
        ('li', '0601', '0'), ('li', 'G1', '1'), ('G1', '0602', '0'), ('li', 'G2', '0'), ('G2', '0603', '0'))"_sql);
    sqlca.insert("user_power", {{"user_id", clerk}, {"gn_mk_id", "0601_05"}});
    log_in("li");
    for (const QMenu* menu : desk.window()->findChildren<QMenu*>())
        wf_setmenuenable(*menu, "li");
    EXPECT_THAT(offered("基础数据"), ElementsAre("人事档案信息", "系统字典维护"));

    desk.open("w_noting_sheet");
    dynamic_cast<m_work&>(*desk.window()->findChild<QMenu*>("m_0")).f_power_set();
    desk.click("别处");
    desk.press(Qt::Key_A, Qt::ControlModifier);
    desk.press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_THAT(events, ElementsAre("del"));
}

// A page opens with the cursor where the operator works, in sight: a field, a list or a drop-down of the part that the
// others yield to, or the search of a window whose records are found by it, as 销售登记, whose pane opens as far as
// shows it, not a toolbar button, which Tab passes by and typing never reaches, nor a button, which Space would press,
// nor a tab bar, where 销售登记 opened on the page that 1024 × 768 leaves at 1.25 and typing reached nothing, nor
// another list that yields, which would take its room back from the rest. So on the frame as it opens and on the pages
// that 1024 × 768 leaves below a title bar at 1 and at 1.25, and 1024 × 600 at 1.25.
TEST_F(Frame, APageOpensWithTheCursorInThePartWorkedIn) {
    const auto in_a_list = [](const QWidget* control) {
        for (; control; control = control->parentWidget())
            if (dynamic_cast<const DataWindow*>(control))
                return true;
        return false;
    };
    log_in();
    for (const QSize page : {QSize(), QSize(1020, 664), QSize(816, 515), QSize(816, 381)}) {
        SCOPED_TRACE(page.width());
        SCOPED_TRACE(page.height());
        if (page.isValid())
            give_sheets_a_page(page);
        on_each_sheet([&](const MenuItem& item, Window& sheet) {
            const QWidget* cursor = QApplication::focusWidget();
            ASSERT_TRUE(cursor && sheet.isAncestorOf(cursor)) << item.window.toStdString();
            const std::string where = item.window.toStdString() + " " + desk.focused().toStdString();
            EXPECT_TRUE(cursor->focusPolicy() & Qt::TabFocus || in_a_list(cursor)) << where;
            if (std::set<QString>{"w_xs_xsdj", "w_xs_yydj", "w_kh_ajbl", "w_kh_cqbl"}.contains(item.window))
                EXPECT_EQ(desk.focused(), "ddlb_2") << where;
            else
                EXPECT_FALSE(layout_widgets::takes_room_with_keyboard(*cursor)) << where;
            // Space would press it; arrows would only turn its pages.
            const auto* button = qobject_cast<const QAbstractButton*>(cursor);
            EXPECT_FALSE(button && !button->isCheckable()) << where;
            EXPECT_FALSE(qobject_cast<const QTabBar*>(cursor)) << where;
            EXPECT_FALSE(cursor->visibleRegion().isEmpty()) << where;
        });
    }
}

// A pane folded on a small page, as 财务收款's 收款记录 and 客户管理's lower lists on a 1024 × 768 screen at 1.25, that
// a click on its handle opens with the cursor, where that stood in another pane, gives it to a field or a list, as a
// page opens, not to a button before it, which Space would press. It keeps it there as 销售登记 and 预约登记 then fit
// their page and stop scrolling down as a whole, where it went to the page, which no key reaches.
TEST_F(Frame, APaneOpenedByItsHandleStartsOnAFieldOrAListAsAPageDoes) {
    const auto takes_keyboard = [](const QWidget* control) {
        return control->isVisible() && control->isEnabled() && control->focusPolicy() & Qt::TabFocus;
    };
    log_in();
    give_sheets_a_page({819, 380});
    QStringList opened;
    on_each_sheet([&](const MenuItem& item, Window& sheet) {
        for (QSplitter* splitter : sheet.findChildren<QSplitter*>()) {
            // The operator works in a pane in sight that the others yield to, as 销售登记's sale once he has left the
            // search that it opens on, which folds then.
            const auto working = [&] {
                const QWidget* cursor = QApplication::focusWidget();
                return cursor && splitter->isAncestorOf(cursor) && !layout_widgets::stands_in_yielding_pane(*cursor);
            };
            const QWidget* start = QApplication::focusWidget();
            const bool on_search =
                start && splitter->isAncestorOf(start) && layout_widgets::stands_in_yielding_pane(*start);
            for (int other = 0; other < splitter->count() && on_search && !working(); ++other)
                if (splitter->sizes().value(other) > 0 && !layout_widgets::yields(*splitter->widget(other)))
                    for (QWidget* control : splitter->widget(other)->findChildren<QWidget*>())
                        if (takes_keyboard(control) && !working())
                            desk.run([control] { control->setFocus(Qt::TabFocusReason); });
            for (int pane = 0; pane < splitter->count(); ++pane) {
                const QList<QWidget*> inside = splitter->widget(pane)->findChildren<QWidget*>();
                if (!splitter->isVisible() || !layout_widgets::yields(*splitter->widget(pane)) ||
                    splitter->sizes().value(pane) > 0 || std::ranges::none_of(inside, [](const QWidget* control) {
                        return control->focusPolicy() & Qt::TabFocus;
                    }))
                    continue;
                for (int other = 0; other < splitter->count() && !working(); ++other)
                    if (splitter->sizes().value(other) > 0 && !layout_widgets::yields(*splitter->widget(other)))
                        for (QWidget* control : splitter->widget(other)->findChildren<QWidget*>())
                            if (takes_keyboard(control) && !working())
                                desk.run([control] { control->setFocus(Qt::TabFocusReason); });
                QSplitterHandle* handle = splitter->handle(std::max(pane, 1));
                desk.run([&] { QTest::mouseClick(handle, Qt::LeftButton, {}, handle->rect().center()); });
                const QWidget* cursor = QApplication::focusWidget();
                // Left elsewhere, or on the page with no control holding it, it takes no key.
                if (!cursor || !splitter->widget(pane)->isAncestorOf(cursor)) {
                    ADD_FAILURE() << item.window.toStdString() << " left the cursor on "
                                  << desk.focused().toStdString();
                    continue;
                }
                const auto* button = qobject_cast<const QAbstractButton*>(cursor);
                EXPECT_FALSE(button && !button->isCheckable())
                    << item.window.toStdString() << " " << desk.focused().toStdString();
                opened << item.window;
            }
        }
    });
    for (const QString window : {"w_cw_cwsk", "w_xs_xsdj", "w_xs_yydj"})
        EXPECT_TRUE(opened.contains(window)) << opened.join(' ').toStdString();
}

// Ctrl+A opens 项目资料 while 首页 is in front, and is a page's own key (新增) while a page is: the item names the key
// only while it opens it.
TEST_F(Frame, TheItemOfProjectsNamesCtrlAOnlyWhileTheKeyOpensIt) {
    log_in();
    const auto projects_item = [] {
        for (const QAction* menu : find_window("w_frame")->findChild<QMenuBar*>()->actions())
            if (menu->menu())
                for (const QAction* item : menu->menu()->actions())
                    if (item->text().startsWith("项目资料"))
                        return item->text();
        return QString();
    };
    EXPECT_EQ(projects_item(), "项目资料\tCtrl+A");
    desk.menu({"基础数据", "人事档案信息"});
    EXPECT_EQ(projects_item(), "项目资料");
    desk.turn_to("首页");
    EXPECT_EQ(projects_item(), "项目资料\tCtrl+A");
    desk.press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(desk.window_class(), "w_zl_xmwh");
    EXPECT_EQ(projects_item(), "项目资料");
    desk.menu({"系统", "关闭所有窗口"});
    EXPECT_EQ(projects_item(), "项目资料\tCtrl+A");
}

TEST_F(Frame, AnItemOpensTheWindowOfItsOwnModule) {
    log_in();
    on_each_item([&](const MenuItem& item, const Window& front) {
        ASSERT_EQ(front.class_name(), item.window);
        EXPECT_TRUE(item.module.isEmpty() || front.is_mkid == item.module) << item.window.toStdString();
    });
}

// The page keeps the room that the frame gives it after its tab has been left for 首页 and taken again, however much
// its controls would like.
TEST_F(Frame, APageKeepsTheFramesRoomAfterATabSwitch) {
    log_in();
    Window* frame = desk.window();
    frame->showNormal();
    frame->resize(1093, 614);
    for (const QString sheet : {"w_wide_sheet", "w_xs_xsdj"}) {
        desk.open(sheet);
        const QString title = desk.window()->traits().title;
        const QWidget* page = desk.window()->parentWidget();
        const QSize room = page->size();
        EXPECT_LE(room.width(), 1093);
        desk.turn_to("首页");
        EXPECT_EQ(desk.window(), frame);
        desk.turn_to(title);
        EXPECT_EQ(desk.window_class(), sheet);
        EXPECT_EQ(page->size(), room) << sheet.toStdString();
        // What a page cannot hold is seen as cut off; 销售登记's fields, 销售日期 among them, keep their room.
        const QStringList cut = cut_off_controls(*desk.window());
        if (sheet == "w_wide_sheet")
            EXPECT_TRUE(cut.join(',').contains("sle_1")) << cut.join(',').toStdString();
        else
            EXPECT_EQ(cut, QStringList()) << sheet.toStdString();
        desk.close();
    }
}

// Every sheet of the menus fits the room that the frame has on a 1024 × 768 screen, and keeps its page after a tab
// switch.
TEST_F(Frame, EverySheetFitsASmallScreenAfterATabSwitchToo) {
    log_in();
    const QSize small(1000, 600);
    give_sheets_a_page(small);
    const QWidget* room = desk.window()->findChild<QMdiArea*>()->viewport();
    on_each_sheet([&](const MenuItem& item, Window& sheet) {
        const QSize needed = sheet.minimumSizeHint();
        EXPECT_EQ(needed.boundedTo(small), needed) << item.window.toStdString();
        EXPECT_EQ(cut_off_controls(sheet), QStringList()) << item.window.toStdString();
        const QString title = sheet.traits().title;
        const QSize page = sheet.parentWidget()->size();
        EXPECT_EQ(page, room->size());
        desk.turn_to("首页");
        desk.turn_to(title);
        EXPECT_EQ(sheet.parentWidget()->size(), page) << item.window.toStdString();
        expect_nothing_cut_off(item, sheet);
    });
}

// Each key within reach does one thing: no two of the menu items and the keys that a window and the frame around it
// offer at once, nor one of them and a button, are given the same key, as Qt then does neither. Buttons that share
// an access key take the cursor in turn.
TEST_F(Frame, NoKeyInReachIsGivenTwice) {
    log_in();
    const auto clashes = [](const QWidget& top) {
        QMultiMap<QString, QString> claims;
        QSet<QString> by_buttons;
        const auto claim = [&](const QKeySequence& key, const QString& by) {
            if (!key.isEmpty())
                claims.insert(key.toString(), by);
        };
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
            for (const QAction* item : items) {
                if (!item->isVisible() || !item->isEnabled())
                    continue;
                for (const QKeySequence& key : item->shortcuts())
                    claim(key, item->text());
                if (item->menu())
                    walk(item->menu()->actions());
            }
        };
        for (const QMenuBar* bar : top.findChildren<QMenuBar*>())
            if (bar->isVisible())
                walk(bar->actions());
        for (const QShortcut* key : top.findChildren<QShortcut*>())
            if (const auto* owner = qobject_cast<QWidget*>(key->parent()); key->isEnabled() && owner->isVisible())
                claim(key->key(), "QShortcut " + owner->objectName());
        QStringList twice;
        for (const QAbstractButton* button : top.findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled() && !button->shortcut().isEmpty() &&
                claims.contains(button->shortcut().toString()))
                twice << button->shortcut().toString() + ": " + button->text();
        for (const QString& key : claims.uniqueKeys())
            if (claims.count(key) > 1)
                twice << key + ": " + QStringList(claims.values(key)).join(" / ");
        return twice;
    };
    EXPECT_EQ(clashes(*desk.window()), QStringList());
    on_each_item([&](const MenuItem& item, Window& front) {
        EXPECT_EQ(clashes(*front.window()), QStringList()) << item.window.toStdString();
    });
}

// Ctrl+A in a text field of a window of the menus is the window's 新增 where that starts something (a record, a window
// or a box), and else selects the field's text, as in any field, so that what is typed next replaces it.
TEST_F(Frame, CtrlAInAFieldAddsWhereTheWindowAddsAndElseSelectsTheText) {
    log_in();
    const Window* frame = desk.window();
    int fields = 0;
    QStringList idle;
    on_each_item([&](const MenuItem& item, Window& front) {
        if (&front == frame)
            return;
        for (QLineEdit* line : front.findChildren<QLineEdit*>()) {
            if (!is_text_field(*line))
                continue;
            // What it shows, else a text that it takes.
            const QString shown = line->text();
            if (shown.isEmpty() && (!line->inputMask().isEmpty() || line->validator()))
                continue;
            ++fields;
            desk.run([&] {
                line->setFocus(Qt::TabFocusReason);
                if (shown.isEmpty())
                    line->setText("1-10");
                line->deselect();
            });
            desk.press(Qt::Key_A, Qt::ControlModifier);
            if (desk.window() == &front && QApplication::focusWidget() == line) {
                if (line->selectedText() != line->text())
                    idle << item.window + " " + line->parentWidget()->objectName() + "." + line->objectName();
                desk.run([&] { line->setText(shown); });
                continue;
            }
            // It started something: a record, a window or a box, which the walk leaves as it found them.
            desk.read_box();
            while (desk.window() != &front && desk.window() != frame)
                desk.close();
            break;
        }
    });
    EXPECT_GT(fields, 30);
    EXPECT_EQ(idle.join('\n'), "");
}

// 增加记录, 修改数据 (Ctrl+E) and 删除记录 (Ctrl+D) of a window whose toolbar has no 新增, 修改 or 删除 are greyed
// unless the window acts on them all the same, and so are 拷加记录 (Ctrl+9) and 取消操作 (Ctrl+R), which no button
// stands for, in a window that copies no record and reads none back (客户分析, whose 新增 is 颜色); their keys in a
// text field are then the field's, which has no use for them: nothing happens, to the field or to the window.
TEST_F(Frame, AnItemWithoutItsButtonIsGreyedUnlessTheWindowActsOnItAndLeavesItsKeyToAField) {
    log_in();
    const Window* frame = desk.window();
    int tried = 0;
    QStringList offered, taken;
    on_each_item([&](const MenuItem& item, Window& front) {
        const auto* sheet = dynamic_cast<wroot_sheet*>(&front);
        if (&front == frame || !sheet || !sheet->toolbar())
            return;
        for (QAction* action : front.findChildren<QAction*>()) {
            const QString event = action->data().toString();
            const bool of_a_record = event == "ue_action_newcopy" || event == "ue_action_reselectrow";
            if (!QStringList{"ue_action_new", "ue_action_newcopy", "ue_action_openedit", "ue_action_del",
                             "ue_action_reselectrow"}
                     .contains(event) ||
                (!of_a_record && (sheet->toolbar()->button_for_event(event) || sheet->acts_without_button(event))) ||
                (of_a_record && sheet->acts_without_button(event) &&
                 (event == "ue_action_reselectrow" || sheet->toolbar()->button_for_event("ue_action_new"))))
                continue;
            const QString name = item.window + " " + action->text();
            if (action->isEnabled())
                offered << name;
            const auto lines = front.findChildren<QLineEdit*>();
            const auto found = std::ranges::find_if(lines, [](const QLineEdit* each) { return is_text_field(*each); });
            QLineEdit* line = found == lines.end() ? nullptr : *found;
            if (!line || event == "ue_action_new" || event == "ue_action_newcopy")
                continue;
            ++tried;
            const QString shown = line->text();
            desk.run([&] {
                line->setFocus(Qt::TabFocusReason);
                line->setCursorPosition(0);
            });
            desk.press(event == "ue_action_del"           ? Qt::Key_D
                       : event == "ue_action_reselectrow" ? Qt::Key_R
                                                          : Qt::Key_E,
                       Qt::ControlModifier);
            if (desk.window() != &front || QApplication::focusWidget() != line || line->text() != shown ||
                line->cursorPosition() != 0)
                taken << name;
            desk.read_box();
            while (desk.window() != &front && desk.window() != frame)
                desk.close();
        }
    });
    EXPECT_GT(tried, 4);
    EXPECT_EQ(offered.join('\n'), "");
    EXPECT_EQ(taken.join('\n'), "");
}

TEST_F(Frame, ButtonsThatShareAnAccessKeyTakeTheCursorInTurnAndAButtonOfItsOwnIsPressed) {
    log_in();
    desk.open("w_sharing_sheet");
    ASSERT_EQ(desk.window()->focusWidget()->objectName(), "cb_1");
    for (const char* expected : {"cb_2", "cb_1", "cb_2"}) {
        desk.press(Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(desk.window()->focusWidget()->objectName(), QString(expected));
    }
    EXPECT_THAT(events, IsEmpty());
    // 系统 has the same key.
    desk.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_THAT(events, ElementsAre("cb_3"));
}

// The access key of a page in front asks nothing for a page behind it whose button of the same key would ask first:
// that page's unsaved record is neither dropped nor saved from there, and its own key asks in it as before.
TEST_F(Frame, AnAccessKeyAsksOnlyForThePageInFront) {
    log_in();
    desk.open("w_unsaved_sheet");
    desk.open("w_sharing_sheet");
    ASSERT_EQ(desk.window_class(), "w_sharing_sheet");
    desk.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_THAT(events, ElementsAre("cb_3"));
    events.clear();
    desk.turn_to("未存");
    ASSERT_EQ(desk.window_class(), "w_unsaved_sheet");
    desk.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_THAT(events, ElementsAre("asked", "unsaved cb_1"));
}

// The key goes from the cursor to the next button of the key in the order of Tab, whichever was made first.
TEST_F(Frame, ASharedAccessKeyGoesFromTheCursorToTheNextButtonInTheOrderOfTab) {
    log_in();
    desk.open("w_two_searches");
    for (const auto& [from, expected] : std::vector<std::pair<QString, QString>>{
             {"cb_room", "cb_upper"}, {"cb_date", "cb_lower"}, {"cb_upper", "cb_lower"}, {"cb_lower", "cb_upper"}}) {
        desk.run([&] { desk.control<QWidget>(from).setFocus(Qt::TabFocusReason); });
        desk.press(Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(desk.focused(), expected) << from.toStdString();
    }
    EXPECT_THAT(events, IsEmpty());
}

// Where a page's buttons take the menus' letters, as 查找(F) and 筛选(S) take 辅助管理's and 系统's, F10 still opens
// the menus from the keyboard: it opens the first, and ← and → go along the bar.
TEST_F(Frame, F10OpensTheMenusWhenAPageTakesTheirLetters) {
    log_in();
    desk.open("w_sharing_sheet");
    desk.press(Qt::Key_F10);
    const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->menuAction()->text(), "&S.系统");
    desk.press(Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_THAT(events, IsEmpty());
}

// The super user's 系统 and 系统管理 share S: Alt+S opens 系统, and with either open the other, however it was opened;
// with none open 系统 again.
TEST_F(Frame, MenusThatShareAnAccessKeyTakeItInTurnFromTheOneOpen) {
    log_in();
    auto& bar = *desk.window()->findChild<QMenuBar*>();
    const auto click = [&](const QString& title) {
        return [&, title] {
            desk.run([&] {
                for (QAction* item : bar.actions())
                    if (item->text() == title)
                        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(item).center());
            });
        };
    };
    const std::pair<std::vector<std::function<void()>>, QString> steps[] = {
        {{}, "&S.系统"},
        {{}, "&S.系统管理"},
        {{}, "&S.系统"},
        {{[&] { desk.press(Qt::Key_Escape), desk.press(Qt::Key_Escape); }}, "&S.系统"},
        {{[&] { desk.press(Qt::Key_Escape), desk.press(Qt::Key_Escape), desk.press(Qt::Key_F10); }}, "&S.系统管理"},
        {{[&] { desk.press(Qt::Key_Escape), desk.press(Qt::Key_Escape); }, click("&S.系统管理")}, "&S.系统"},
        {{[&] { desk.press(Qt::Key_Escape), desk.press(Qt::Key_Escape); }, click("&S.系统")}, "&S.系统管理"},
    };
    // Opened by its key, a menu marks the first entry that can be chosen, as Alt+C marks 票据领退, so that Enter takes
    // it and ↓ the next; the menus of Alt+S marked none, and ↓ ↓ Enter opened 用户权限 where under Alt+C it opens
    // 收据管理.
    const QHash<QString, QString> first_entry{{"&S.系统", "&T.打印机设置"}, {"&S.系统管理", "系统参数"}};
    int step = 0;
    for (const auto& [before, expected] : steps) {
        SCOPED_TRACE(++step);
        for (const auto& first : before)
            first();
        desk.press(Qt::Key_S, Qt::AltModifier);
        const auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(open);
        EXPECT_EQ(open->menuAction()->text(), expected);
        EXPECT_EQ(open->activeAction() ? open->activeAction()->text() : "", first_entry[expected]);
    }
    desk.press(Qt::Key_Escape), desk.press(Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

} // namespace

namespace {

// A save whose commit went unanswered is told in the page that made it, which comes to the front, once the operator
// has turned to another page: as that page opens, or at its own save once the server answers again. The frame's title
// names the page in front while the box is up, and after it.
DB_TEST_F(Frame, ThePageThatIsToldOfItsSaveInDoubtComesToTheFrontUnderTheFramesTitle) {
    const auto save = [] {
        try {
            transact("保存失败！", [] { sqlca.execute("update tb_gy_xtcsb set fds_ywdmc = fds_ywdmc"_sql); });
        } catch (const Refusal&) {
            // As the window that saved says it.
        }
    };
    log_in();
    const Window* frame = find_window("w_frame");
    for (const int unanswered : {0, 1}) {
        SCOPED_TRACE(unanswered);
        desk.open("w_noting_sheet");
        const QString doubted = desk.window()->windowTitle();
        desk.run([&] {
            sqlca.doubt_next_commit(unanswered);
            save();
        });
        ASSERT_TRUE(sqlca.in_doubt());
        desk.menu({"基础数据", "人事档案信息"});
        // The server out of reach, the other page opens, and its first save is refused for the doubt.
        for (int refused = 0; refused < unanswered; ++refused)
            desk.run(save);
        if (unanswered > 0)
            desk.run(save);
        const QMdiSubWindow* front = frame->findChild<QMdiArea*>()->currentSubWindow();
        EXPECT_EQ(front ? front->widget()->objectName() : QString(), "w_noting_sheet");
        EXPECT_EQ(frame->windowTitle(), doubted);
        EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
        EXPECT_EQ(desk.window_class(), "w_noting_sheet");
        EXPECT_EQ(frame->windowTitle(), doubted);
        desk.menu({"系统", "关闭所有窗口"});
    }
}

// A page takes back the control that last had the keyboard when its tab is taken again: a button, or a field of a
// form whose editor went as the cursor left the page.
DB_TEST_F(Frame, APageTakesBackTheControlThatHadTheCursor) {
    log_in();
    desk.open("w_noting_sheet");
    desk.click("别处");
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.type("赵");
    desk.press(Qt::Key_Tab);
    const QString field = desk.grid("dw_2").current_column();
    ASSERT_NE(field, "fds_khmc");
    desk.turn_to("首页");
    desk.turn_to("销售登记");
    const QWidget* cursor = QApplication::focusWidget();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(desk.grid("dw_2").isAncestorOf(cursor)) << cursor->metaObject()->className();
    EXPECT_EQ(desk.grid("dw_2").current_column(), field);
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "赵");
    desk.turn_to("记事");
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cb_1");
}

// On the page that a 1366 × 768 screen leaves a sheet at a scale of 1.25, every list that a sheet of the menus shows
// keeps room for five rows, but one that yields to the part worked in, or stands beside a pane that shows the cursor
// in less than its room, as the search that 销售登记 opens on, and nothing of any sheet is cut off.
TEST_F(Frame, AListKeepsRoomForAFewRowsOnASmallPage) {
    log_in();
    give_sheets_a_page({1093, 520});
    on_each_sheet([&](const MenuItem& item, const Window& sheet) {
        expect_nothing_cut_off(item, sheet);
        if (const QWidget* cursor = QApplication::focusWidget();
            cursor && sheet.isAncestorOf(cursor) && layout_widgets::stands_in_yielding_pane(*cursor))
            return;
        for (const QWidget* widget : sheet.findChildren<QWidget*>()) {
            const auto* view = dynamic_cast<const DataWindow*>(widget);
            if (const GridTable* table = view && view->isVisible() && !layout_widgets::stands_in_yielding_pane(*view)
                                             ? table_of(*view)
                                             : nullptr) {
                EXPECT_GE(table->height(), table->headings().height() + 5 * table->line_height())
                    << item.window.toStdString() << " " << view->objectName().toStdString();
            }
        }
    });
}

// 重新登录 with 销售登记 in front asks about the reservation left unsaved in 预约登记 over 预约登记, which comes to
// the front, the frame's title naming it; called off, the operator stays there with his entry.
DB_TEST_F(Frame, APageThatAsksAboutItsUnsavedEntryAsTheSheetsCloseIsInFront) {
    log_in();
    const Window* frame = find_window("w_frame");
    const auto page_in_front = [frame] {
        const QMdiSubWindow* page = frame->findChild<QMdiArea*>()->currentSubWindow();
        return page ? page->widget()->objectName() : QString();
    };
    desk.open("w_xs_xsdj");
    desk.open("w_xs_yydj");
    const QString reservations = desk.window()->windowTitle();
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "赵六"}});
    desk.turn_to("销售登记");
    ASSERT_EQ(page_in_front(), "w_xs_xsdj");
    for (const bool called_off : {true, false}) {
        desk.menu({"系统", "重新登录"});
        EXPECT_EQ(page_in_front(), "w_xs_yydj");
        EXPECT_EQ(frame->windowTitle(), reservations);
        if (called_off) {
            desk.answer("有数据尚未保存，你需要保存吗？", Qt::Key_Escape);
            EXPECT_EQ(desk.window_class(), "w_xs_yydj");
            EXPECT_EQ(desk.grid("dw_1").get("fds_khmc"), "赵六");
            desk.turn_to("销售登记");
        } else {
            desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
        }
    }
    EXPECT_EQ(desk.window_class(), "w_login");
}

// While the next operator logs in, the frame shows none of the sheets that have closed, and 首页 fills it.
TEST_F(Frame, TheSheetsGoFromTheFrameBeforeTheNextLogin) {
    log_in();
    desk.open("w_noting_sheet");
    desk.open("w_single_sheet");
    desk.menu({"系统", "重新登录"});
    ASSERT_EQ(desk.window_class(), "w_login");
    Window* frame = find_window("w_frame");
    const auto* area = frame->findChild<QMdiArea*>();
    const auto* tabs = area->findChild<QTabBar*>();
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(frame->windowTitle(), sappname);
    const QWidget* panel = frame->findChild<QWidget*>("workstation");
    EXPECT_EQ(panel->width(), area->viewport()->width());
}

} // namespace
