// On the smallest screen that an office uses, 1024 × 768, at the usual scale and at 1.25. These tests are run on such
// a screen as well, and are skipped on any other.

#include "controls/buttons/button.h"
#include "controls/toolbar/toolbar.h"
#include "functions/server.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "platform/views/cell_style.h"
#include "platform/views/grid/bands.h"
#include "platform/views/grid/table.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "samples/window_parameters.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"
#include "support/office/office.h"
#include "system/reports/catalogue.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <set>

namespace {

bool on_small_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen->size() * screen->devicePixelRatio() == QSize(1024, 768);
}

// Brings the page of a tab forward and waits until it has been painted, as the clerk then sees it.
void turn_to_page(Desk& desk, QTabWidget& tabs, int index) {
    desk.run([&] {
        tabs.setCurrentIndex(index);
        tabs.window()->update();
        post_after_painting(tabs.window(), [] {});
    });
}

class SmallScreen : public DatabaseTest {
protected:
    void SetUp() override {
        if (!on_small_screen())
            GTEST_SKIP() << "for a screen of 1024 x 768";
        gs_workpath = directory();
        sample::make_office(300);
        sample::sit_down(super_user_code);
    }

    // The window in front fits its screen, and so does the least that it can be made.
    void expect_fits() {
        Window& window = *desk.window();
        const QSize room = room_alone(window);
        EXPECT_EQ(window.size().boundedTo(room), window.size());
        EXPECT_EQ(window.minimumSize().boundedTo(room), window.minimumSize());
        EXPECT_EQ(cut_off_controls(window), QStringList());
    }

    Desk desk;
};

// Once 销售登记 has shown a sale's form, the change's window is laid out in another order as it opens, and is asked
// for a moment for the room of all of that form's places on one line. On the sample office the new sale's payment
// methods are still to be had, and its field says so at length.
DB_TEST_IN(SmallScreen, SmallScreen, a_unit_change_fits_after_a_sale_was_shown, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.open("w_xs_hfcl");
    desk.click("cb_3");
    desk.select("dw_1", 2);
    ASSERT_EQ(desk.shown("dw_1", "tb_kh_khzlb_fds_khmc"), "胡雪");
    desk.click("新增");
    ASSERT_EQ(desk.window_class(), "w_xs_hflr");
    expect_fits();
    const auto* method = qobject_cast<QComboBox*>(desk.grid("dw_3").editor("fds_fsbm"));
    ASSERT_TRUE(method);
    EXPECT_THAT(method->lineEdit()->placeholderText().toStdString(), testing::HasSubstr("付款方式设置"));
    expect_fits();
}

// The dialogs that windows of the menus open, as wide as their toolbars or rows of buttons would be on one line, or
// with a form on a tab behind another.
DB_TEST_IN(SmallScreen, SmallScreen, a_dialog_that_a_window_opens_fits, Engine::sqlite) {
    for (const char* dialog : {"w_xs_hflr", "w_xs_xkbzdy", "w_xt_yzzz"}) {
        SCOPED_TRACE(dialog);
        sample::Opener opener;
        desk.open(dialog, opener.parameter_for(dialog));
        ASSERT_EQ(desk.window_class(), dialog);
        expect_fits();
        for (QTabWidget* tabs : desk.window()->findChildren<QTabWidget*>())
            for (int index = 1; index < tabs->count() && tabs->isVisible(); ++index) {
                turn_to_page(desk, *tabs, index);
                expect_fits();
            }
        desk.close();
    }
}

// A form keeps room for all of a short value, as the buyer's identity number of 18 digits in a sale, where a long
// text beside it gives up room.
DB_TEST_IN(SmallScreen, SmallScreen, a_sale_shows_all_of_its_buyers_identity_number, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.click("查找");
    desk.select("dw_1", 1);
    const DataWindow& buyer = desk.grid("dw_2");
    const QString number = desk.shown("dw_2", "fds_zjh");
    ASSERT_EQ(number.size(), 18);
    // With the room that a field keeps around its text: its frame, its margins and the cursor.
    EXPECT_GE(buyer.cell_rect(buyer.current(), "fds_zjh").width(), buyer.fontMetrics().horizontalAdvance(number) + 12);
    expect_fits();
}

// The register of receipt books lists them without scrolling across: a heading keeps room for a sort mark only while
// there is room for it, or where it shows one.
DB_TEST_IN(SmallScreen, SmallScreen, the_receipt_books_are_listed_without_scrolling_across, Engine::sqlite) {
    desk.open("w_cw_pjly");
    const DataWindow& books = desk.grid("dw_2");
    ASSERT_GT(books.row_count(), 0);
    EXPECT_EQ(table_of(books)->bar_across().maximum(), 0);
    expect_fits();
}

// How much of `widget` is in sight, top to bottom, as what holds it cuts it off: a scroll area, as it stands, shows
// what its viewport holds now, not what scrolling could show.
int height_in_sight(const QWidget& widget) {
    QRect sight = widget.rect();
    const QWidget* inner = &widget;
    for (const QWidget* outer = widget.parentWidget(); outer && !inner->isWindow();
         inner = outer, outer = outer->parentWidget())
        sight = sight.translated(inner->pos()).intersected(outer->rect());
    return std::max(sight.height(), 0);
}

// The scroll area, other than a list's own, that `widget` scrolls down in, if any.
const QAbstractScrollArea* scrolled_in(const QWidget& widget) {
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(inner->parentWidget()->parentWidget());
            area && area->viewport() == inner->parentWidget())
            return area;
    return nullptr;
}

// Whether `widget` stands in a pane that its splitter has folded, behind a handle in sight that the operator can drag
// to open it again.
bool folded(const QWidget& widget) {
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget())
        if (const auto* splitter = qobject_cast<const QSplitter*>(inner->parentWidget())) {
            const int pane = splitter->indexOf(const_cast<QWidget*>(inner));
            const QSplitterHandle* handle = splitter->handle(pane == 0 ? 1 : pane);
            if (splitter->sizes().value(pane) == 0 && splitter->isCollapsible(pane) && handle &&
                height_in_sight(*handle) > 0)
                return true;
        }
    return false;
}

// Watches the program for a layout that asks for another without end: past twenty thousand asked for within a second,
// some seven times what a window asks for as it opens, in the second straight after another as busy, it drops each
// until a second goes by with fewer, so that the program comes back to the test, which then fails, where it would else
// wait for good. One busy second alone is no sign of it: a journey that picks row after row of a list, each laying out
// the lists and panes that follow it, asks for as many in its first second and then rests.
class EndlessLayouts final : public QObject {
public:
    EndlessLayouts() {
        qApp->installEventFilter(this);
        second_.start();
        watching = this;
    }
    ~EndlessLayouts() override { watching = nullptr; }
    // The one of the test that runs.
    static inline const EndlessLayouts* watching = nullptr;
    // How many it has dropped.
    int dropped = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::LayoutRequest)
            return false;
        if (const qint64 elapsed = second_.elapsed(); elapsed > 1000) {
            // The second before counts only where this one follows it straight.
            busy_before_ = elapsed <= 2000 && asked_ > bound;
            second_.restart();
            asked_ = 0;
        }
        const bool endless = ++asked_ > bound && busy_before_;
        dropped += endless;
        return endless;
    }

private:
    static constexpr int bound = 20'000;
    QElapsedTimer second_;
    int asked_ = 0;
    bool busy_before_ = false;
};

// The sample office in the frame, whose pages are what that screen leaves them below a window manager's title bar,
// with the super user at the desk.
class FrameOnSmallScreen : public Office {
protected:
    void SetUp() override {
        if (!on_small_screen())
            GTEST_SKIP() << "for a screen of 1024 x 768";
        endless_.emplace();
        sqlca.execute("delete from tb_gy_czyb"_sql);
        sqlca.execute("delete from tb_gy_xtcsb"_sql);
        sample::make_office(300);
        log_in();
        if (desk.window_class() == "w_qkcs")
            desk.click("退出");
        const Window* frame = find_window("w_frame");
        const QWidget* room = frame->findChild<QMdiArea*>()->viewport();
        const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        // Where a window manager draws the title bar, the frame already stands below it.
        const bool titled = frame->frameGeometry().height() > frame->geometry().height();
        give_sheets_a_page(room->size() - QSize(0, titled ? 0 : int(20 / scale)));
    }

    void TearDown() override {
        EXPECT_FALSE(endless_ && endless_->dropped > 0) << "a layout asked for another without end";
        endless_.reset();
        Office::TearDown();
    }

    // Whether the cursor stands in a pane that yields, as the search that 销售登记 opens on: where the page is short,
    // that pane shows as far as the cursor, and the others keep what is left.
    static bool cursor_in_yielding_pane(const Window& window) {
        const QWidget* cursor = QApplication::focusWidget();
        return cursor && window.isAncestorOf(cursor) && layout_widgets::stands_in_yielding_pane(*cursor);
    }

    // What of the window's working part is out of sight: a list that shows less than five rows, a form that shows
    // less than five lines of its fields and not all of them, a tab that its bar hides. Beside a pane that yields and
    // has the cursor, a list keeps a row and a form two lines.
    static QStringList out_of_sight(const Window& window) {
        QLineEdit field;
        const int line = field.sizeHint().height() + 6;
        const bool sharing = cursor_in_yielding_pane(window);
        QStringList hidden;
        // Where the page is short for the fields of a form, which then scroll in their own area, a list keeps the rows
        // that it holds, one at least. The area shows its bar only while it has something to scroll, as once the list
        // has given up the rows that it does not hold.
        const auto areas = window.findChildren<const QScrollArea*>();
        const bool fields_short = std::ranges::any_of(areas, [&](const QAbstractScrollArea* area) {
            return area->isVisible() && area->parentWidget() && area->parentWidget()->parentWidget() != &window &&
                   (area->verticalScrollBar()->isVisible() || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        });
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (const auto* view = dynamic_cast<const DataWindow*>(widget)) {
                // A graph's rows are listed below it.
                const Style style = view->definition().style;
                const GridTable* table = style == Style::grid || style == Style::graph ? table_of(*view) : nullptr;
                // One that yields to the others keeps a row at least, or folds behind its handle.
                const int kept = layout_widgets::stands_in_yielding_pane(*view) || sharing ? 1
                                 : fields_short ? std::clamp(view->row_count(), 1, 5)
                                                : 5;
                if (table && height_in_sight(*table->cells()) < kept * table->line_height() && !folded(*view))
                    hidden << QString("%1 shows %2 rows")
                                  .arg(view->objectName())
                                  .arg(double(height_in_sight(*table->cells())) / table->line_height(), 0, 'f', 1);
                // A form is in sight whole, or where it scrolls down with others, five lines of them at least.
                const QAbstractScrollArea* area = scrolled_in(*view);
                // Of the room kept for the fields, the area leaves blank at its foot what would cut a line.
                const auto* lines = dynamic_cast<const layout_widgets::ScrollArea*>(area);
                const int shown = height_in_sight(lines && lines->whole_lines() ? static_cast<const QWidget&>(*lines)
                                                  : area                        ? *area->viewport()
                                                                                : static_cast<const QWidget&>(*view));
                const int whole =
                    area ? area->viewport()->height() + area->verticalScrollBar()->maximum() : view->height();
                if (view->definition().style == Style::form && shown < whole &&
                    (!area || shown < (sharing ? 2 : 5) * line))
                    hidden << QString("%1 shows %2 of %3 px").arg(view->objectName()).arg(shown).arg(whole);
            }
            // The window itself does not scroll.
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
                area && area->parentWidget() && area->parentWidget()->parentWidget() == &window &&
                area->verticalScrollBar()->maximum() > 0)
                hidden << QString("the window scrolls down %1 px").arg(area->verticalScrollBar()->maximum());
            if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
                for (int index = 0; index < tabs->count(); ++index)
                    if (!tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(index)))
                        hidden << QString("%1 hides %2").arg(tabs->objectName(), tabs->tabText(index));
        }
        return hidden;
    }

    // Of the window in front and each of its pages, where nothing is cut off either: nothing is wider than the page.
    void expect_working_part_in_sight(const QString& item) {
        Window& window = *desk.window();
        const auto expect = [&](const QString& where) {
            EXPECT_EQ(out_of_sight(window), QStringList()) << where.toStdString();
            EXPECT_EQ(cut_off_controls(window), QStringList()) << where.toStdString();
        };
        expect(item);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
            for (int index = 1; index < tabs->count() && tabs->isVisible(); ++index) {
                turn_to_page(desk, *tabs, index);
                expect(item + " " + tabs->tabText(index));
            }
    }

    // Of every window of the menus that the operator may open, as it opens; how many.
    int expect_each_window_in_sight() {
        int windows = 0;
        on_each_item([&](const MenuItem& item, Window& window) {
            ++windows;
            const QWidget* cursor = QApplication::focusWidget();
            if (&window != find_window("w_frame") && !window.traits().modal && cursor && window.isAncestorOf(cursor)) {
                EXPECT_GT(height_in_sight(*cursor), 0)
                    << item.window.toStdString() << " " << desk.focused().toStdString();
                const auto* button = qobject_cast<const QAbstractButton*>(cursor);
                EXPECT_FALSE(button && !button->isCheckable())
                    << item.window.toStdString() << " " << desk.focused().toStdString();
            }
            expect_working_part_in_sight(QString("%1 %2").arg(item.window, item.reports));
        });
        return windows;
    }

private:
    std::optional<EndlessLayouts> endless_;
};

// Every window of the menus, as it opens, without scrolling it: a form with its tabs, and five rows of each list, or a
// form that scrolls down above them; a list that the operator does not work in may fold behind its handle. What is
// too wide goes onto more lines. The cursor stands in sight, where typing goes, and not in a list folded behind its
// handle, where it would take its room back from the form, nor on a button, which Space would press.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_window_keeps_its_working_part_in_sight, Engine::sqlite) {
    expect_each_window_in_sight();
}

// The same for those with fewer rights, whose menus hold fewer windows and whose windows fewer rows: the salesperson
// limited to his own records and the cashier, as the sample office has them.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, each_window_keeps_its_working_part_in_sight_with_fewer_rights,
           Engine::sqlite) {
    for (const char* number : {"XS01", "CW01"}) {
        SCOPED_TRACE(number);
        log_in(number);
        EXPECT_GT(expect_each_window_in_sight(), 5);
    }
}

bool in_a_form(const QWidget& control) {
    for (const QWidget* holder = control.parentWidget(); holder; holder = holder->parentWidget())
        if (dynamic_cast<const DataWindow*>(holder))
            return true;
    return false;
}

// The buttons of `window`, other than a form's own, which scroll with its fields, and the forms named, that are not in
// sight whole, each with how much of it is. What has folded behind its handle is in sight there.
QStringList cut_short(const Window& window, const QStringList& forms = {}) {
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (control->isVisible() &&
            ((qobject_cast<const QAbstractButton*>(control) && !in_a_form(*control)) ||
             forms.contains(control->objectName())) &&
            height_in_sight(*control) < control->height() && !folded(*control))
            cut << QString("%1 %2 shows %3 of %4 px")
                       .arg(control->objectName(), control->property("text").toString())
                       .arg(height_in_sight(*control))
                       .arg(control->height());
    return cut;
}

// What of a list's totals stands in sight, as the operator meets it: none, where it has totals and shows none of them,
// and each line of its own, such as "收：… 退：… 合计：…", that does not stand whole. Call it on the desk's thread.
// The line of totals under a list, where it shows one.
const TotalsBand* totals_shown(const DataWindow& view) {
    for (const QWidget* child : view.findChildren<QWidget*>())
        if (const auto* band = dynamic_cast<const TotalsBand*>(child); band && band->isVisible())
            return band;
    return nullptr;
}

QStringList totals_out_of_sight(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    const TotalsBand* band = totals_shown(view);
    if (!band)
        return {};
    const QString seen = totals_in_sight(view);
    QStringList shown, missing;
    for (int section = 0; section < table.section_count(); ++section)
        if (const QString total = total_text(view, table.place_of(section)); !total.isEmpty()) {
            shown << total;
            if (band->reaches(section) && !seen.contains(total))
                missing << table.column(section).label + " " + total;
        }
    if (!shown.isEmpty() && std::ranges::none_of(shown, [&](const QString& total) { return seen.contains(total); }))
        missing.prepend(QString("none of %1").arg(shown.size()));
    return missing;
}

// Every report of the lists of 统计报表, as the cashier who has been granted them all opens and refreshes it: each of
// its lists shows some of its totals without scrolling across, and a line of its own whole, also where the column
// that it ends under is out of sight, as 收款结算明细表's 结算金额 is. Totals under columns further on are read there.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_report_shows_its_totals_as_it_opens, Engine::sqlite) {
    const QString cashier = sqlca.value("select fds_czybm from tb_gy_czyb where fds_czybh = 'CW01'"_sql).text();
    for (const QString& report : sqlca.texts("select fds_bbbm from tb_gy_bbmc"_sql))
        sqlca.insert("tb_gy_bbqxb", {{"fds_bm", cashier + report}, {"fds_czybm", cashier}, {"fds_bbbm", report}});
    log_in("CW01");
    if (desk.window_class() == "w_qkcs")
        desk.click("退出");
    QStringList walked, totalled;
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (item.window != "w_rept_bbll")
                continue;
            desk.run([&] { open_item(item); });
            const int reports = desk.grid("dw_1").row_count();
            for (int row = 1; row <= reports; ++row) {
                desk.select("dw_1", row);
                const QString name = desk.grid("dw_1").row(row)["fds_bbmc"].text();
                walked << name;
                desk.click("浏览");
                desk.click("刷新");
                if (desk.read_box().contains("项目")) {
                    for (const auto* list : desk.window()->findChildren<QComboBox*>())
                        if (list->findText("滨江花园") >= 0)
                            desk.fill(list->objectName(), "滨江花园");
                    desk.click("刷新");
                }
                desk.run([&] {
                    for (const QWidget* widget : desk.window()->findChildren<QWidget*>())
                        if (const auto* view = dynamic_cast<const DataWindow*>(widget);
                            view && view->isVisible() && table_of(*view)) {
                            if (totals_shown(*view))
                                totalled << name;
                            EXPECT_EQ(totals_out_of_sight(*view), QStringList())
                                << name.toStdString() << " " << view->objectName().toStdString();
                        }
                });
                desk.close();
            }
            desk.close();
        }
    EXPECT_GT(walked.size(), 40);
    EXPECT_THAT(totalled, testing::IsSupersetOf({"收款明细表", "收款结算明细表", "客户台帐", "财务台帐"}));
}

// No button of a window of the menus stands out of sight, as in a form that scrolls down.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_button_of_a_window_is_in_sight, Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        EXPECT_EQ(cut_short(window), QStringList()) << item.window.toStdString();
    });
}

// Where the operator reads a control from: the pane of a splitter that it stands in, or the content that scrolls in
// it, or else its window.
const QWidget& reading_part(const QWidget& control) {
    for (const QWidget* holder = &control; holder->parentWidget(); holder = holder->parentWidget()) {
        const QWidget* parent = holder->parentWidget();
        const auto* area =
            parent->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        if (holder->isWindow() || qobject_cast<const QSplitter*>(parent) || (area && area->viewport() == parent))
            return *holder;
    }
    return *control.window();
}

// A control by its name, or else its text or its kind.
QString name_of(const QWidget& control) {
    if (!control.objectName().isEmpty())
        return control.objectName();
    const QString text = control.property("text").toString();
    return text.isEmpty() ? QString(control.metaObject()->className()) : text;
}

// Each control that the cursor stops at going once round `window` by Tab, or by Shift+Tab, from where it stands, with
// where it stands in its part: on until it comes to a stop passed before, or stays. A form is one stop, whose fields
// are its own to order; within a list that takes typing Tab goes from cell to cell, and Ctrl+Tab out of it.
struct TabStop {
    const QWidget* control;
    const QWidget* part;
    QRect place;
};

std::vector<TabStop> tab_round(Desk& desk, const Window& window, bool back) {
    std::vector<TabStop> round;
    std::set<const QWidget*> seen;
    const QWidget* last = nullptr;
    for (int pressed = 0; pressed < 300; ++pressed) {
        const QWidget* focus = QApplication::focusWidget();
        if (!focus || !window.isAncestorOf(focus) || (focus != last && !seen.insert(focus).second))
            break;
        const QWidget* control = focus;
        for (const QWidget* holder = focus; holder != &window; holder = holder->parentWidget())
            if (dynamic_cast<const DataWindow*>(holder))
                control = holder;
        // Back at the first stop, or at a control that keeps the cursor, the round ends.
        if ((focus == last && control == focus) ||
            (round.size() > 1 && control == round.front().control && round.back().control != control))
            break;
        last = focus;
        const QWidget& part = reading_part(*control);
        const bool same = !round.empty() && round.back().control == control;
        if (!same)
            round.push_back({control, &part, QRect(control->mapTo(&part, QPoint()), control->size())});
        const auto* view = dynamic_cast<const DataWindow*>(control);
        const Qt::KeyboardModifiers out =
            same && view && view->definition().style == Style::grid ? Qt::ControlModifier : Qt::NoModifier;
        desk.press(Qt::Key_Tab, out | (back ? Qt::ShiftModifier : Qt::NoModifier));
    }
    return round;
}

QString names_of(const std::vector<TabStop>& stops) {
    QStringList names;
    for (const TabStop& stop : stops)
        names << name_of(*stop.control);
    return names.join(", ");
}

// Shift+Tab goes back round `window` through the stops of Tab, the other way, from wherever the cursor stands. In one
// `as_read`, Tab goes down each part as the operator reads it, top to bottom and left to right: once round the window,
// no part has Tab go up its screen other than from its last stop back to its first, or on to a column at the right.
void expect_tab_to_go_round(Desk& desk, const Window& window, const std::string& name, bool as_read) {
    const QPointer<QWidget> start = QApplication::focusWidget();
    if (!start || !window.isAncestorOf(start))
        return;
    const std::vector<TabStop> round = tab_round(desk, window, false);
    std::map<const QWidget*, std::vector<const TabStop*>> parts;
    for (const TabStop& stop : round)
        if (as_read)
            parts[stop.part].push_back(&stop);
    for (const auto& [part, stops] : parts) {
        int ups = 0;
        QStringList order;
        for (size_t index = 0; index < stops.size(); ++index) {
            const TabStop& stop = *stops[index];
            const TabStop& next = *stops[(index + 1) % stops.size()];
            order << QString("%1 (%2)").arg(name_of(*stop.control)).arg(stop.place.top());
            // Up to a column at the right is on to the next column.
            if (next.place.bottom() < stop.place.top() && next.place.left() < stop.place.right())
                ++ups;
        }
        EXPECT_LE(ups, 1) << name << ": " << order.join(", ").toStdString();
    }
    if (!start)
        return;
    desk.run([&] { start->setFocus(); });
    std::vector<TabStop> reversed(round.begin(), round.begin() + std::min<size_t>(round.size(), 1));
    reversed.insert(reversed.end(), round.rbegin(), round.rend() - std::min<size_t>(round.size(), 1));
    EXPECT_EQ(names_of(tab_round(desk, window, true)), names_of(reversed))
        << name << " by Shift+Tab, where Tab goes " << names_of(round).toStdString();
}

DB_TEST_F(FrameOnSmallScreen, tab_goes_down_each_part_of_a_window_as_it_is_read) {
    std::set<QString> walked{"w_frame"};
    on_each_item([&](const MenuItem& item, Window& window) {
        walked.insert(item.window);
        if (&window != find_window("w_frame"))
            expect_tab_to_go_round(desk, window, item.window.toStdString(), true);
    });
    // The others, as what opens them would: 业务提醒, which the login opens, and the dialogs of the windows, of which
    // 单价一览 fills its price page from the factor picked, after it is laid out.
    for (const QString& window_class : window_classes()) {
        if (walked.contains(window_class))
            continue;
        sample::Opener opener;
        desk.open(window_class, opener.parameter_for(window_class));
        desk.read_box();
        // A window that opens with the cursor outside it starts at its first stop, as Tab would bring it there.
        if (desk.window_class() == window_class) {
            desk.run([window = desk.window()] {
                if (QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget()))
                    return;
                for (QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain())
                    if (next->isVisibleTo(window) && next->isEnabled() && next->focusPolicy() & Qt::TabFocus) {
                        next->setFocus(Qt::TabFocusReason);
                        break;
                    }
            });
            expect_tab_to_go_round(desk, *desk.window(), window_class.toStdString(), window_class == "w_zl_fcdj_djys");
        }
        while (desk.window() != find_window("w_frame"))
            desk.close();
    }
}

// 房源检索 shows all of the wishes that it is asked for, its units giving up some of their rows on a low screen.
// Every window of the menus opens with the cursor where its work starts, and that in sight: whole on the screen with
// the controls of the row that it stands in, as the search of 销售登记, never in a list that holds nothing, where
// nothing typed is taken, as its 付款事件 of no sale, while a field of the window waits to be typed in.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_window_opens_with_the_cursor_where_its_work_starts,
           Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        const QWidget* cursor = QApplication::focusWidget();
        if (&window == find_window("w_frame") || window.traits().modal || !cursor || !window.isAncestorOf(cursor))
            return;
        const std::string where = item.window.toStdString() + " " + desk.focused().toStdString();
        const DataWindow* list = nullptr;
        for (const QWidget* holder = cursor; holder != &window; holder = holder->parentWidget())
            if (const auto* view = dynamic_cast<const DataWindow*>(holder);
                view && view->definition().style != Style::form)
                list = view;
        if (list) {
            const auto waits = [&](const QWidget* control) {
                return control->isVisibleTo(&window) && control->isEnabled() && control->focusPolicy() & Qt::TabFocus &&
                       !qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QTabBar*>(control) &&
                       !in_a_form(*control) && !dynamic_cast<const DataWindow*>(control);
            };
            const QList<QWidget*> controls = window.findChildren<QWidget*>();
            EXPECT_FALSE(list->row_count() == 0 && std::any_of(controls.begin(), controls.end(), waits)) << where;
            return;
        }
        // A field and the row beside it, as far as it goes within the window's own parts.
        const QWidget* row = cursor->parentWidget();
        if (qobject_cast<const QSplitter*>(row) || row == &window || dynamic_cast<const DataWindow*>(row))
            row = cursor;
        QStringList cut;
        for (const QWidget* control : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((control == cursor || row != cursor) && control->isVisible() && control->focusPolicy() & Qt::TabFocus &&
                height_in_sight(*control) < control->height())
                cut << QString("%1 shows %2 of %3 px")
                           .arg(name_of(*control))
                           .arg(height_in_sight(*control))
                           .arg(control->height());
        if (row == cursor && height_in_sight(*cursor) < cursor->height())
            cut << QString("the cursor shows %1 of %2 px").arg(height_in_sight(*cursor)).arg(cursor->height());
        EXPECT_EQ(cut, QStringList()) << where;
    });
}

DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_search_for_units_shows_all_of_its_wishes, Engine::sqlite) {
    sample::Opener opener;
    desk.open("w_xs_fyjs", opener.parameter_for("w_xs_fyjs"));
    ASSERT_EQ(desk.window_class(), "w_xs_fyjs");
    EXPECT_EQ(cut_short(*desk.window(), {"dw_2"}), QStringList());
    EXPECT_EQ(out_of_sight(*desk.window()), QStringList());
    desk.close();
}

// Where the page has room for the whole of a form and five rows of the list below it, as the payment methods' sheets
// have, nothing of the form scrolls.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_payment_method_shows_all_of_its_fields, Engine::sqlite) {
    for (const char* sheet : {"w_zl_fkfs", "w_fz_fktcsz"}) {
        SCOPED_TRACE(sheet);
        desk.open(sheet);
        ASSERT_EQ(desk.window_class(), sheet);
        expect_working_part_in_sight(sheet);
        EXPECT_EQ(cut_short(*desk.window(), {"dw_master"}), QStringList());
        desk.close();
    }
}

// The keys that the help of the window in front names for its buttons, by their captions: the last table of its page.
std::map<QString, QKeySequence> keys_that_help_names(Desk& desk) {
    desk.press(Qt::Key_F1);
    std::map<QString, QKeySequence> keys;
    if (desk.window_class() != "w_help")
        return keys;
    const QTextTable* last = nullptr;
    for (QTextFrame* frame : desk.control<QTextBrowser>("mle_page").document()->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            last = table;
    for (int row = 1; last && row < last->rows(); ++row)
        keys[last->cellAt(row, 1).firstCursorPosition().block().text()] =
            QKeySequence(last->cellAt(row, 0).firstCursorPosition().block().text(), QKeySequence::NativeText);
    desk.press(Qt::Key_Escape);
    return keys;
}

// Every button of every toolbar of the menus' windows and of their reports is clicked by the key that the window's help
// names for it, from each kind of control of the window that the keyboard reaches: each field as Tab comes to it (a
// text, a date, a drop-down, a search field), each drop-down with its list open, which closes, and a cell of a list
// with its editor open, the amount paid of a schedule in 销售登记 and in 财务收款; and through the button: the right
// that it checks is checked so. No key clicks another button, nor one that is disabled; a text field's own meaning of a
// key (Ctrl+A for selecting all of it) gives way to the window's command.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_toolbar_button_answers_the_key_that_help_names,
           Engine::sqlite) {
    int windows = 0, pressed = 0;
    // Where the cursor stands for a key: a way there, run before each key, and what the operator meets there.
    struct Place {
        QString kind;
        std::function<void()> go;
        // Whether the list or the calendar that it opens is open; null for a field that opens none.
        std::function<bool()> open;
    };
    const auto places_in = [&](Window& window) {
        std::vector<Place> places;
        for (QWidget* field = window.nextInFocusChain(); field != &window; field = field->nextInFocusChain())
            if (window.isAncestorOf(field) && field->isVisible() && field->isEnabled() &&
                field->focusPolicy() & Qt::TabFocus && !field->focusProxy()) {
                const QPointer<QWidget> at(field);
                const auto to_field = [this, at] {
                    desk.run([at] {
                        if (at)
                            at->setFocus(Qt::TabFocusReason);
                    });
                };
                places.push_back({field->metaObject()->className(), to_field, {}});
                const auto opened = [this, to_field] {
                    to_field();
                    desk.press(Qt::Key_Down, Qt::AltModifier);
                };
                if (auto* box = qobject_cast<QComboBox*>(field))
                    places.push_back({"open list", opened, [box = QPointer(box)] { return box && open_list(*box); }});
                if (auto* date = qobject_cast<QDateTimeEdit*>(field); date && date->calendarPopup())
                    places.push_back({"open calendar", opened, [] { return QApplication::activePopupWidget(); }});
            }
        return places;
    };
    const auto try_keys = [&](Window& window, const std::vector<Place>& places) {
        SCOPED_TRACE(window.class_name().toStdString());
        std::vector<u_toolbutton*> buttons;
        for (const QFrame* frame : window.findChildren<QFrame*>())
            if (const auto* toolbar = dynamic_cast<const u_toolbar*>(frame); toolbar && toolbar->isVisibleTo(&window))
                for (u_toolbutton* button : toolbar->buttons())
                    if (button->isVisibleTo(&window))
                        buttons.push_back(button);
        if (buttons.empty())
            return;
        ++windows;
        const std::map<QString, QKeySequence> named = keys_that_help_names(desk);
        std::map<const u_toolbutton*, int> clicks;
        std::vector<std::pair<u_toolbutton*, uo_c_basebutton::Action>> own;
        for (u_toolbutton* button : buttons) {
            EXPECT_TRUE(named.contains(button->text())) << button->text().toStdString() << " has no key in the help";
            own.emplace_back(button, std::exchange(button->on_click, [&clicks, button] { ++clicks[button]; }));
        }
        QStringList missed;
        for (const Place& place : places) {
            if (desk.window() != &window)
                continue;
            for (const auto& [button, action] : own) {
                const auto key = named.find(button->text());
                if (key == named.end())
                    continue;
                place.go();
                if (place.open && !place.open())
                    break;
                clicks.clear();
                desk.press(key->second[0].key(), key->second[0].keyboardModifiers());
                ++pressed;
                const std::map<const u_toolbutton*, int> expected{{button, 1}};
                if (clicks != (button->isEnabled() ? expected : std::map<const u_toolbutton*, int>()))
                    missed << QString("%1 by %2 in %3").arg(button->text(), key->second.toString(), place.kind);
                if (place.open && button->isEnabled() && place.open())
                    missed << QString("%1 by %2 left it open in %3")
                                  .arg(button->text(), key->second.toString(), place.kind);
                EXPECT_EQ(desk.read_box(), "");
            }
            if (place.open && place.open())
                desk.press(Qt::Key_Escape);
        }
        EXPECT_EQ(missed.join('\n'), "");
        for (auto& [button, action] : own)
            button->on_click = std::move(action);
    };
    on_each_item([&](const MenuItem&, Window& window) { try_keys(window, places_in(window)); });
    for (const QString& code : sqlca.texts("select fds_bbbm from tb_gy_bbmc order by fds_bbbm"_sql)) {
        if (report_window(code).isEmpty())
            continue;
        desk.run([code] { open_report(code); });
        ASSERT_EQ(desk.window_class(), report_window(code));
        try_keys(*desk.window(), places_in(*desk.window()));
        desk.close();
    }
    EXPECT_GT(windows, 60);
    EXPECT_GT(pressed, 2000);
    // The amount paid of the line after the one paid in 1-102's schedule, its editor open, as the salesperson and the
    // cashier type it.
    const auto in_the_schedule = [&](const QString& schedule) {
        desk.press(Qt::Key_F, Qt::AltModifier);
        desk.run([&] { desk.control<QWidget>("dw_1").setFocus(Qt::TabFocusReason); });
        for (int row = 0; row < 8 && desk.shown("dw_1", "tb_kh_khzlb_fds_khmc") != "胡雪"; ++row)
            desk.press(Qt::Key_Down);
        ASSERT_EQ(desk.grid(schedule).row_count(), 4);
        const Place cell{"a cell of " + schedule, [&] { desk.select(schedule, 2, "fdn_bcfkje"); }, {}};
        cell.go();
        ASSERT_EQ(desk.focused(), schedule + ".fdn_bcfkje");
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        try_keys(*desk.window(), {cell});
    };
    desk.open("w_xs_xsdj");
    ASSERT_NO_FATAL_FAILURE(in_the_schedule("dw_5"));
    desk.close();
    desk.open("w_cw_cwsk");
    desk.click("销售");
    ASSERT_NO_FATAL_FAILURE(in_the_schedule("dw_2"));
}

// The columns of a list that are not within its viewport as it stands, each with where it ends and the room: out to
// the left or the right, where the operator would have to scroll across to read them.
QStringList columns_out_of_sight(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    QStringList out;
    for (int section = 0; section < table.section_count(); ++section)
        if (table.x_of(section) < 0 || table.x_of(section) + table.width_of(section) > table.cells()->width())
            out << QString("%1 %2 to %3 of %4")
                       .arg(table.column(section).label)
                       .arg(table.x_of(section))
                       .arg(table.x_of(section) + table.width_of(section))
                       .arg(table.cells()->width());
    if (table.bar_across().maximum() > 0)
        out << QString("scrolls across %1 px").arg(table.bar_across().maximum());
    return out;
}

// 财务收款 shows every column of what a sale owes, where the cashier types what is paid, without scrolling across,
// however large its amounts; where the page has room for both, the deals related to it beside keep their columns whole
// too, and where it has not, they give up their room first.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashier_sees_every_column_of_what_is_owed, Engine::sqlite) {
    const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    const DataWindow& deals = desk.grid("dw_1");
    int chosen = 0;
    for (int row = 1; row <= deals.row_count() && !chosen; ++row) {
        desk.select("dw_1", row);
        if (desk.grid("dw_3").row_count() > 0 && desk.grid("dw_2").row_count() > 2)
            chosen = row;
    }
    ASSERT_GT(chosen, 0) << "no sale of the sample office has another deal of its buyer";
    const QString sale = desk.shown("dw_1", "tb_xs_xsdjb_fds_xsdjh");
    const auto expect_in_sight = [&](const std::string& step) {
        EXPECT_EQ(columns_out_of_sight(desk.grid("dw_2")), QStringList()) << step;
        if (!scaled) {
            EXPECT_EQ(columns_out_of_sight(desk.grid("dw_3")), QStringList()) << step;
        }
        EXPECT_EQ(cut_off_controls(*desk.window()), QStringList()) << step;
    };
    expect_in_sight("as the sample office has it");

    // A sale of sixteen million, whose total is the widest figure of the list.
    const Value others =
        sqlca.value("select coalesce(sum(fdn_ysje), 0) from tb_xs_fksjb where fds_djbh = ? and fds_sjbm <> "
                    "(select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = ?)"_sql(sale, sale));
    sqlca.execute("update tb_xs_fksjb set fdn_ysje = ? - ? where fds_djbh = ? and fds_sjbm = "
                  "(select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = ?)"_sql(16'000'008, others, sale, sale));
    sqlca.execute("update tb_xs_fksjb set fdn_yfje = fdn_ysje where fds_djbh = ? and fds_sjbm <> "
                  "(select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = ?)"_sql(sale, sale));
    sqlca.execute("update tb_xs_fksjb set fdn_yfje = 8000004 where fds_djbh = ? and fds_sjbm = "
                  "(select max(fds_sjbm) from tb_xs_fksjb where fds_djbh = ?)"_sql(sale, sale));
    desk.select("dw_1", chosen == 1 ? 2 : 1);
    desk.select("dw_1", chosen);
    ASSERT_EQ(sqlca.value("select sum(fdn_ysje) from tb_xs_fksjb where fds_djbh = ?"_sql(sale)).integer(), 16'000'008);
    expect_in_sight("with a sale of 16,000,008.00");
    // Back in the sales found, which take their rows back from what is owed: it scrolls down, and still not across.
    desk.run([&] { desk.grid("dw_1").setFocus(Qt::TabFocusReason); });
    desk.run([] {});
    expect_in_sight("with the keyboard in the sales found");
    // All that it owes to be paid at once, as a double click on each line's 尚欠金额 puts it in 本次付款.
    for (int line = 1; line <= desk.grid("dw_2").row_count(); ++line)
        desk.double_click("dw_2", line, "fdn_sqje");
    expect_in_sight("with all of 16,000,008.00 to be paid");
    desk.close();
}

// Where the cursor stands in the window in front, and how its splitters share their room out.
QString panes_and_cursor(const Window& window) {
    const QWidget* cursor = QApplication::focusWidget();
    QStringList panes;
    for (const QSplitter* splitter : window.findChildren<QSplitter*>())
        if (splitter->isVisible()) {
            QStringList sizes;
            for (const int size : splitter->sizes())
                sizes << QString::number(size);
            panes << sizes.join(' ');
        }
    return QString("cursor on %1 %2, panes %3")
        .arg(cursor ? cursor->metaObject()->className() : "nothing", cursor ? cursor->objectName() : QString(),
             panes.join(" | "));
}

// A page left, for another page by a click on its tab or by Ctrl+Tab, for a dialog over it or for another window, and
// taken again stands as the operator left it: the cursor where it was, and the panes as they were, whether the list
// that yields had folded or he had searched it into sight. The cursor coming back is not the operator moving into the
// list.
// Another window of the desk takes the keyboard, and then the frame again.
void to_another_window_and_back(Desk& desk, QWidget& elsewhere) {
    Window* frame = find_window("w_frame");
    desk.run([&] {
        elsewhere.show();
        elsewhere.activateWindow();
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    desk.run([&] {
        elsewhere.hide();
        frame->activateWindow();
    });
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
}

DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_page_taken_again_stands_as_it_was_left, Engine::sqlite) {
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    const std::pair<const char*, std::function<void(const QString& title)>> leavings[] = {
        {"by its tab",
         [&](const QString& title) {
             desk.turn_to("首页");
             desk.turn_to(title);
         }},
        {"by Ctrl+Tab",
         [&](const QString& title) {
             // From a list that takes typing, as 销售登记's 付款事件 where it opens at 1.25, Ctrl+Tab leaves the list
             // instead, as F1 says; the page is then left by its tab.
             const DataWindow* list = nullptr;
             for (const QWidget* inner = QApplication::focusWidget(); inner && !list; inner = inner->parentWidget())
                 list = dynamic_cast<const DataWindow*>(inner);
             if (list && !list->is_read_only()) {
                 desk.turn_to("首页");
                 return desk.turn_to(title);
             }
             desk.press(Qt::Key_Tab, Qt::ControlModifier);
             desk.press(Qt::Key_Tab, Qt::ControlModifier);
         }},
        {"for its help",
         [&](const QString&) {
             desk.press(Qt::Key_F1);
             ASSERT_EQ(desk.window_class(), "w_help");
             desk.press(Qt::Key_Escape);
         }},
        {"for another window", [&](const QString&) { to_another_window_and_back(desk, elsewhere); }},
    };
    for (const char* sheet : {"w_xs_xsdj", "w_xs_yydj", "w_kh_ajbl", "w_cw_cwsk"}) {
        desk.open(sheet);
        ASSERT_EQ(desk.window_class(), sheet);
        Window& window = *desk.window();
        const QString title = window.traits().title;
        for (const bool searched : {false, true}) {
            if (searched)
                desk.press(Qt::Key_F, Qt::AltModifier);
            const QString before = panes_and_cursor(window);
            const QStringList hidden = out_of_sight(window);
            for (const auto& [way, leave] : leavings) {
                const std::string step =
                    QString("%1 %2 %3").arg(sheet, searched ? "searched" : "as it opened", way).toStdString();
                leave(title);
                ASSERT_EQ(desk.window(), &window) << step;
                EXPECT_EQ(panes_and_cursor(window), before) << step;
                EXPECT_EQ(out_of_sight(window), hidden) << step;
            }
            if (!searched) {
                EXPECT_EQ(hidden, QStringList()) << sheet;
            }
        }
        desk.close();
    }
    // 房源检索, opened from a new sale's 房间号 and left without a unit.
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.run([&] { desk.control<QWidget>("cb_fjh").setFocus(Qt::TabFocusReason); });
    const QString before = panes_and_cursor(*desk.window());
    desk.press(Qt::Key_Space);
    ASSERT_EQ(desk.window_class(), "w_xs_fcxz");
    desk.close();
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(panes_and_cursor(*desk.window()), before);
    EXPECT_EQ(out_of_sight(*desk.window()), QStringList());
}

// Every window of the menus, its cursor moved on from where it opened, has it back where it was left when its page
// comes to the front again: by its tab, by Ctrl+Tab, after a box over it and after another window of the desk.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_window_keeps_its_cursor_while_behind_another_page,
           Engine::sqlite) {
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    on_each_item([&](const MenuItem& item, Window& window) {
        if (&window == find_window("w_frame") || window.traits().modal)
            return;
        // Those that the frame takes in as its pages.
        if (!qobject_cast<const QMdiSubWindow*>(window.parentWidget()))
            return;
        const auto in_a_typed_list = [] {
            for (const QWidget* inner = QApplication::focusWidget(); inner; inner = inner->parentWidget())
                if (const auto* list = dynamic_cast<const DataWindow*>(inner))
                    return list->definition().style != Style::form && !list->is_read_only();
            return false;
        };
        const std::pair<const char*, std::function<void()>> leavings[] = {
            {"by its tab",
             [&] {
                 // The frame's own tabs: 项目资料 has tabs of its own, the first of them named as its page.
                 auto* bar = find_window("w_frame")->findChild<QMdiArea*>()->findChild<QTabBar*>(
                     QString(), Qt::FindDirectChildrenOnly);
                 for (const int tab : {0, bar->currentIndex()})
                     desk.run([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center()); });
             }},
            {"by Ctrl+Tab",
             [&] {
                 // A list that takes typing keeps Ctrl+Tab to leave by, as F1 says.
                 if (in_a_typed_list())
                     return;
                 desk.press(Qt::Key_Tab, Qt::ControlModifier);
                 desk.press(Qt::Key_Tab, Qt::ControlModifier);
             }},
            {"after a box",
             [&] {
                 desk.run([&] {
                     QTimer::singleShot(0, &window, [&] { QMessageBox::information(&window, "提示", "已保存。"); });
                 });
                 desk.close_box("已保存。");
                 // The window manager gives the frame back its keyboard a moment later, at times not before it is
                 // asked to, as the operator would by a click.
                 Window* frame = find_window("w_frame");
                 if (!QTest::qWaitForWindowActive(frame, 1000))
                     desk.run([&] { frame->activateWindow(); });
                 ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
             }},
            {"after another window", [&] { to_another_window_and_back(desk, elsewhere); }},
        };
        // Where it opens and at each of the next stops of Tab.
        for (int stop = 0; stop < 6; ++stop) {
            const QWidget* cursor = QApplication::focusWidget();
            if (!cursor || !window.isAncestorOf(cursor))
                return;
            const QString before = desk.focused();
            for (const auto& [way, leave] : leavings) {
                leave();
                if (desk.window() != &window)
                    return ADD_FAILURE() << item.window.toStdString() << " " << way << ": "
                                         << desk.window_class().toStdString() << " in front";
                EXPECT_EQ(desk.focused(), before) << item.window.toStdString() << " " << way;
            }
            desk.press(Qt::Key_Tab);
        }
    });
}

// In every window of the menus, each row of tabs in sight turns by Ctrl+PageDown and Ctrl+PageUp from the control that
// the keyboard stops at on its page, to the next page that may be taken and back, the cursor on the page turned to;
// Ctrl+Tab stays the frame's.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_windows_tabs_turn_by_ctrl_and_page_down_or_up,
           Engine::sqlite) {
    int turned = 0;
    on_each_item([&](const MenuItem& item, Window& window) {
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            std::vector<int> open;
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->isTabEnabled(page) && tabs->widget(page)->isEnabled())
                    open.push_back(page);
            const auto at = std::ranges::find(open, tabs->currentIndex());
            if (open.size() < 2 || at == open.end())
                continue;
            const std::string where = item.window.toStdString() + " " + tabs->objectName().toStdString();
            const int from = *at;
            const int next = at + 1 == open.end() ? open.front() : *(at + 1);
            desk.run([&] { layout_widgets::stop_at(*tabs)->setFocus(Qt::TabFocusReason); });
            const bool on_the_tabs = QApplication::focusWidget() == tabs->tabBar();
            desk.press(Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_EQ(tabs->currentIndex(), next) << where;
            // On the first stop of the page, where it opens, or on the tabs where it was.
            const QWidget* stop = on_the_tabs ? tabs->tabBar() : layout_widgets::stop_at(*tabs);
            const QWidget* cursor = QApplication::focusWidget();
            EXPECT_TRUE(cursor == stop || stop->isAncestorOf(cursor)) << where << " " << desk.focused().toStdString();
            desk.press(Qt::Key_PageUp, Qt::ControlModifier);
            EXPECT_EQ(tabs->currentIndex(), from) << where;
            ++turned;
        }
    });
    // 销售登记, 客户入会登记, 客户管理's two rows and 用户权限 at the least.
    EXPECT_GE(turned, 5);
}

// Where `widget` stands in its window, as the operator sees it.
QRect place_in_window(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint()), widget.size());
}

// 财务收款 stands still under the cashier's pointer and while he types: a press and a release on a row or a button act
// on what was under the pointer as it went down, though the list that he clicks into had given up its rows, and an
// amount typed into 本次付款 leaves 收据收款 where it was.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashier_works_where_he_points, Engine::sqlite) {
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    int chosen = 0;
    for (int row = 1; row <= desk.grid("dw_1").row_count() && !chosen; ++row) {
        desk.select("dw_1", row);
        if (desk.grid("dw_5").row_count() > 1 && desk.grid("dw_2").row_count() > 1 &&
            desk.grid("dw_2").is_editable(desk.grid("dw_2").row(desk.grid("dw_2").row_count()), "fdn_bcfkje"))
            chosen = row;
    }
    ASSERT_GT(chosen, 0) << "no sale of the sample office has two receipts and owes";
    // A press, handled whole, and then its release at the same spot.
    const auto press_and_release = [&](QWidget& widget, QPoint at) {
        QWindow* handle = widget.window()->windowHandle();
        const QPoint spot = widget.mapTo(widget.window(), at);
        desk.run([=] {
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
            QTest::mousePress(handle, Qt::LeftButton, {}, spot);
        });
        desk.run([=] { QTest::mouseRelease(handle, Qt::LeftButton, {}, spot); });
        desk.run([] {});
    };
    const auto press_on_row = [&](const QString& list, int row, const QString& column) {
        DataWindow& view = desk.grid(list);
        // Scrolled down to it, as the operator does where the list shows fewer rows.
        const QWidget& cells = *table_of(view)->cells();
        const auto in_sight = [&] {
            return cells.rect().contains(cells.mapFrom(&view, view.cell_rect(view.row(row), column).center()));
        };
        desk.run([&] {
            QScrollBar* bar = table_of(view)->bar_down();
            for (int to = 0; bar && !in_sight() && to <= bar->maximum(); to += bar->singleStep())
                bar->setValue(to);
        });
        ASSERT_TRUE(in_sight()) << list.toStdString() << " row " << row;
        const QRect before = place_in_window(view);
        press_and_release(view, view.cell_rect(view.row(row), column).center());
        EXPECT_EQ(view.current(), view.row(row)) << list.toStdString() << " row " << row;
        EXPECT_EQ(place_in_window(view).topLeft(), before.topLeft()) << list.toStdString();
    };
    const auto press_on_button = [&](const QString& name) {
        auto& button = desk.control<uo_c_basebutton>(name);
        int clicks = 0;
        const uo_c_basebutton::Action own = std::exchange(button.on_click, [&clicks] { ++clicks; });
        const QRect before = place_in_window(button);
        press_and_release(button, button.rect().center());
        EXPECT_EQ(clicks, 1) << name.toStdString();
        EXPECT_EQ(place_in_window(button), before) << name.toStdString();
        button.on_click = own;
    };
    // From the sales found into the receipts and their buttons. Once the mouse has rested, the receipts clicked
    // into have their rows back.
    desk.run([&] { desk.grid("dw_1").setFocus(Qt::TabFocusReason); });
    desk.run([] {});
    press_on_row("dw_5", 2, "fds_sjh");
    press_on_button("cb_4");
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    const GridTable& receipts = *table_of(desk.grid("dw_5"));
    EXPECT_GE(height_in_sight(*receipts.cells()), desk.grid("dw_5").row_count() * receipts.line_height());
    press_on_button("cb_7");
    // Back in the sales found by a key, an amount typed beside 收据收款, which is then clicked.
    desk.run([&] { desk.grid("dw_1").setFocus(Qt::TabFocusReason); });
    desk.run([] {});
    const DataWindow& schedule = desk.grid("dw_2");
    int owing = 1;
    while (owing < schedule.row_count() && !schedule.is_editable(schedule.row(owing), "fdn_bcfkje"))
        ++owing;
    press_on_row("dw_2", owing, "fdn_bcfkje");
    const QRect take = place_in_window(desk.control<QWidget>("cb_1"));
    desk.type("100");
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    EXPECT_EQ(desk.focused(), "dw_2.fdn_bcfkje");
    EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_1")), take);
    press_on_button("cb_1");
    desk.close();
}

// By keys alone in 财务收款, each Tab from 查找 lands where the cashier sees it, on a button, a list's row or its first
// line where it has none, and the same number of them reach 本次付款 whatever the sale owes and whatever deals its
// buyer has besides.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, each_tab_of_the_cashier_shows_where_the_keyboard_is,
           Engine::sqlite) {
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    std::set<std::pair<int, int>> related_and_owed;
    for (int row = 1; row <= desk.grid("dw_1").row_count() && related_and_owed.size() < 4; ++row) {
        desk.select("dw_1", row);
        const std::pair kind{std::min(desk.grid("dw_3").row_count(), 1), std::min(desk.grid("dw_2").row_count(), 2)};
        if (!related_and_owed.insert(kind).second)
            continue;
        const std::string sale =
            QString("sale %1, %2 related, %3 owed").arg(row).arg(kind.first).arg(kind.second).toStdString();
        desk.run([&] { desk.control<QWidget>("cb_3").setFocus(Qt::TabFocusReason); });
        QStringList tabs;
        while (!desk.focused().startsWith("dw_2") && tabs.size() < 10) {
            desk.press(Qt::Key_Tab);
            tabs << desk.focused();
            QWidget* stop = QApplication::focusWidget();
            ASSERT_TRUE(stop) << sale;
            const std::string where = sale + " at " + desk.focused().toStdString();
            EXPECT_GT(height_in_sight(*stop), 0) << where;
            // The stop looks otherwise with the keyboard in it than without, as the panes stand; a cell typed in
            // shows its editor.
            if (qobject_cast<QLineEdit*>(stop))
                continue;
            QImage with, without;
            desk.run([&] {
                with = stop->grab().toImage();
                stop->clearFocus();
            });
            desk.run([&] {
                without = stop->grab().toImage();
                stop->setFocus(Qt::OtherFocusReason);
            });
            EXPECT_NE(with, without) << where << " shows nothing of the keyboard";
        }
        EXPECT_EQ(tabs.size(), 5) << sale << " " << tabs.join(' ').toStdString();
    }
    EXPECT_EQ(related_and_owed.size(), 4u) << "the sample office lacks a kind of sale";
    desk.close();
}

// Counts the layouts asked for and the resizes anywhere in the program while it lives. Past `bound` of them, it drops
// the layouts asked for, which a program that lays itself out without end posts as it handles them, so that the wait
// it stands in ends.
class LayoutsAsked final : public QObject {
public:
    explicit LayoutsAsked(int bound = 2000, const QWidget* window = nullptr) : bound_(bound), window_(window) {
        qApp->installEventFilter(this);
    }
    // Layouts and resizes anywhere, and the layouts that the widgets of the window watched, if any, asked for.
    int count = 0;
    int of_window = 0;
    bool beyond_bound() const { return count > bound_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool layout = event->type() == QEvent::LayoutRequest;
        count += layout || event->type() == QEvent::Resize;
        if (const auto* widget = qobject_cast<const QWidget*>(watched);
            layout && window_ && widget && (widget == window_ || window_->isAncestorOf(widget)))
            ++of_window;
        return layout && beyond_bound();
    }

private:
    int bound_;
    const QWidget* window_;
};

// Whether the program comes to rest once the operator has taken the steps of `move` at the desk: it did not lay itself
// out without end on the way,
// and then within a second and a half and two thousand layouts or resizes, a fifth of a second goes by in which
// nothing anywhere is laid out or resized, as when a layout asks for another. A window that goes on is closed, so that
// the walk goes on to the next.
bool comes_to_rest(
    Desk& desk, const std::string& where, const std::function<void()>& move = [] {}) {
    const int dropped = EndlessLayouts::watching->dropped;
    move();
    bool rested = false;
    int asked_for = 0;
    desk.run([&] {
        const LayoutsAsked asked;
        QElapsedTimer quiet;
        quiet.start();
        int seen = 0;
        for (const QDeadlineTimer bound(1500); !rested && !bound.hasExpired() && !asked.beyond_bound();) {
            QTest::qWait(20);
            if (std::exchange(seen, asked.count) != asked.count)
                quiet.restart();
            rested = quiet.elapsed() >= 200;
        }
        asked_for = asked.count;
        rested = rested && EndlessLayouts::watching->dropped == dropped;
        if (QWidget* front = desk.window(); !rested && front) {
            auto* wrapper = qobject_cast<QMdiSubWindow*>(front->parentWidget());
            (wrapper ? wrapper : front)->close();
        }
    });
    EXPECT_TRUE(rested) << where << ": " << EndlessLayouts::watching->dropped - dropped
                        << " layouts asked for without end, then " << asked_for << " layouts or resizes";
    return rested;
}

// At 1.25 财务收款 comes to rest once the cashier tabs from the sales found into 相关交易, beside a schedule of four
// lines whose first is paid: the panes that share the room down the window and those side by side in it lay the lists
// out once, where they had set each other's rows back and forth without end, at full load, and nothing typed after was
// handled. The cashier's pauses are kept, as the panes open and close in their time. A second is left it to settle,
// after which nothing is laid out or resized any more; the window that goes on is closed.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashier_tabbing_into_related_deals_comes_to_rest,
           Engine::sqlite) {
    log_in("CW01");
    if (desk.window_class() == "w_qkcs")
        desk.click("退出");
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.press(Qt::Key_F, Qt::AltModifier);
    desk.run([] { QTest::qWait(2000); });
    for (int tabs = 0; tabs < 5 && !desk.focused().startsWith("dw_1"); ++tabs)
        desk.press(Qt::Key_Tab);
    ASSERT_TRUE(desk.focused().startsWith("dw_1")) << desk.focused().toStdString();
    for (int row = 0; row < 3 && desk.shown("dw_1", "tb_kh_khzlb_fds_khmc") != "胡雪"; ++row) {
        desk.press(Qt::Key_Down);
        desk.run([] { QTest::qWait(1500); });
    }
    ASSERT_EQ(desk.shown("dw_1", "tb_kh_khzlb_fds_khmc"), "胡雪");
    ASSERT_EQ(desk.grid("dw_2").row_count(), 4);
    if (comes_to_rest(desk, "tabbed into 相关交易", [&] { desk.press(Qt::Key_Tab); })) {
        EXPECT_TRUE(desk.focused().startsWith("dw_3")) << desk.focused().toStdString();
        desk.close();
    }
}

// The cursor taken into each pane of each splitter in `window`, by Tab to its first stop and by a click there, or on
// its handle where it has folded: after each, the program comes to rest. Whether it did each time.
bool each_pane_comes_to_rest(Desk& desk, Window& window, const QString& name) {
    std::vector<std::pair<QPointer<layout_widgets::Splitter>, int>> panes;
    for (layout_widgets::Splitter* splitter : window.findChildren<layout_widgets::Splitter*>())
        for (int pane = 0; pane < splitter->count(); ++pane)
            panes.emplace_back(splitter, pane);
    for (const auto& [splitter, pane] : panes)
        for (const bool by_click : {false, true}) {
            if (!splitter || !splitter->isVisible() || !splitter->widget(pane)->isVisibleTo(splitter))
                continue;
            const std::string where = QString("%1 %2 pane %3 by %4")
                                          .arg(name, splitter->widget(pane)->objectName())
                                          .arg(pane)
                                          .arg(by_click ? "a click" : "Tab")
                                          .toStdString();
            QWidget* stop = layout_widgets::first_stop(*splitter->widget(pane));
            if (!stop)
                continue;
            const bool rested = comes_to_rest(desk, where, [&] {
                desk.run([&] {
                    if (!by_click)
                        return stop->setFocus(Qt::TabFocusReason);
                    QWidget* target = stop;
                    QRect shown = stop->visibleRegion().boundingRect();
                    if (shown.isEmpty() && splitter->sizes().value(pane) == 0)
                        shown = (target = splitter->handle(pane == 0 ? 1 : pane))->rect();
                    if (shown.isEmpty())
                        return;
                    QTest::mouseClick(target, Qt::LeftButton, {}, shown.center());
                    // A click is worked on once the mouse has rested for a double click's time.
                    QTest::qWait(QApplication::doubleClickInterval());
                });
            });
            EXPECT_EQ(desk.read_box(), "") << where;
            if (!rested)
                return false;
        }
    return true;
}

// At 1.25, as at 1, every window of the menus comes to rest as it opens and as the operator moves into each of its
// panes, by Tab and by a click, and so do 销售登记 and 财务收款 once a search has listed their deals and the one
// current has a schedule of four lines: no window goes on laying itself out, as the panes down the window and those
// side by side in it did, setting each other's rows back and forth without end at full load.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, every_window_comes_to_rest_wherever_the_cursor_goes,
           Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        if (&window == find_window("w_frame") || window.traits().modal)
            return;
        const QString name = QString("%1 %2").arg(item.window, item.reports);
        if (comes_to_rest(desk, name.toStdString() + " as it opens"))
            each_pane_comes_to_rest(desk, window, name);
    });
    // 1-102 胡雪, a sale whose schedule has four lines, the first paid, made current in the deals found by ↓.
    const auto to_the_sale = [&](const QString& name, const char* schedule) {
        const auto step = [&](const QString& what, const std::function<void()>& move) {
            return comes_to_rest(desk, (name + " " + what).toStdString(), move);
        };
        ASSERT_TRUE(step("查找", [&] { desk.press(Qt::Key_F, Qt::AltModifier); }));
        ASSERT_GT(desk.grid("dw_1").row_count(), 1) << name.toStdString();
        ASSERT_TRUE(step("into its deals",
                         [&] { desk.run([&] { desk.control<QWidget>("dw_1").setFocus(Qt::TabFocusReason); }); }));
        for (int row = 0; row < 8 && desk.shown("dw_1", "tb_kh_khzlb_fds_khmc") != "胡雪"; ++row)
            ASSERT_TRUE(step("↓", [&] { desk.press(Qt::Key_Down); }));
        ASSERT_EQ(desk.shown("dw_1", "tb_kh_khzlb_fds_khmc"), "胡雪") << name.toStdString();
        ASSERT_EQ(desk.grid(schedule).row_count(), 4) << name.toStdString();
        if (each_pane_comes_to_rest(desk, *desk.window(), name + " searched"))
            desk.close();
    };
    desk.open("w_xs_xsdj");
    ASSERT_NO_FATAL_FAILURE(to_the_sale("销售登记", "dw_5"));
    desk.open("w_cw_cwsk");
    desk.click("销售");
    ASSERT_NO_FATAL_FAILURE(to_the_sale("财务收款", "dw_2"));
}

// How many rows of a list are in sight as it stands.
int rows_in_sight(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    return height_in_sight(*table.cells()) / table.line_height();
}

// Those whose text is read, more than half of each in sight.
int rows_readable(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    return (height_in_sight(*table.cells()) + table.line_height() / 2) / table.line_height();
}

// Whether the totals of a list stand over its headings or its first row, as in one given less room than all three.
bool totals_over_headings(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    for (const QWidget* part : table.parentWidget()->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<const TotalsBand*>(part) && part->isVisible())
            return part->mapTo(view.window(), QPoint()).y() <
                   table.mapTo(view.window(), QPoint(0, table.headings().height() + table.line_height())).y();
    return false;
}

// The fields and labels that a form's own scroll area shows cut at the top or the foot of its viewport, as they stand
// now, with where they stand in it, of what it paints; a list in it, which shows rows, may be cut. A window that
// scrolls as a whole is not such an area.
QStringList cut_lines(const Window& window) {
    QStringList cut;
    for (const auto* area : window.findChildren<const layout_widgets::ScrollArea*>()) {
        if (!area->isVisible() || !area->whole_lines())
            continue;
        const QWidget& viewport = *area->viewport();
        const QRegion painted = viewport.mask().isEmpty() ? QRegion(viewport.rect()) : viewport.mask();
        const auto check = [&](const QWidget& holder, const QRect& place, const QString& name) {
            const QRect in_view(holder.mapTo(&viewport, place.topLeft()), place.size());
            if (painted.intersects(in_view) && (in_view.top() < 0 || in_view.bottom() >= viewport.height()))
                cut << QString("%1 at %2..%3 of %4")
                           .arg(name)
                           .arg(in_view.top())
                           .arg(in_view.bottom())
                           .arg(viewport.height());
        };
        for (const QWidget* each : area->widget()->findChildren<QWidget*>()) {
            if (!each->isVisible() || qobject_cast<const QAbstractScrollArea*>(each))
                continue;
            bool in_a_list = false;
            for (const QWidget* holder = each->parentWidget(); holder != area->widget();
                 holder = holder->parentWidget())
                in_a_list |= qobject_cast<const QAbstractScrollArea*>(holder) != nullptr;
            if (in_a_list)
                continue;
            if (const auto* form = dynamic_cast<const layout_widgets::PaintsFields*>(each)) {
                const QWidget* view = each;
                while (view != area->widget() && !dynamic_cast<const DataWindow*>(view))
                    view = view->parentWidget();
                for (const QRect& place : form->painted_fields())
                    check(*each, place, name_of(*view) + " field");
                continue;
            }
            const QList<QWidget*> within = each->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            if (std::none_of(within.begin(), within.end(), [](const QWidget* inner) { return inner->isVisible(); }))
                check(*each, each->rect(), name_of(*each));
        }
    }
    return cut;
}

// The forms' own scroll areas that show none of their fields whole, blank, though their height has room for a line of
// them, or that keep blank a part of a list in them that their height has room for.
QStringList blank_areas(const Window& window) {
    QStringList blank;
    for (const auto* area : window.findChildren<const layout_widgets::ScrollArea*>()) {
        if (!area->isVisible() || !area->whole_lines())
            continue;
        const QWidget& viewport = *area->viewport();
        const QScrollBar& across = *area->horizontalScrollBar();
        const int room = area->contentsRect().height() - (across.isVisible() ? across.height() : 0);
        bool shown = false, fits = false;
        for (const QWidget* each : area->widget()->findChildren<QWidget*>())
            if (const auto* form = dynamic_cast<const layout_widgets::PaintsFields*>(each); form && each->isVisible())
                for (const QRect& place : form->painted_fields()) {
                    const QRect in_view(each->mapTo(&viewport, place.topLeft()), place.size());
                    fits |= place.height() <= room;
                    shown |= in_view.top() >= 0 && in_view.bottom() < viewport.height();
                }
        if (fits && !shown)
            blank << QString("%1 of %2").arg(viewport.height()).arg(room);
        // Nor is a list in it hidden by what the area keeps blank at its foot.
        for (const QWidget* list : area->widget()->findChildren<const QWidget*>()) {
            const int top = list->mapTo(area, QPoint()).y();
            if (dynamic_cast<const GridTable*>(list) && list->isVisible() && viewport.height() < room && top < room &&
                top + list->height() > viewport.height())
                blank << QString("%1 at %2 of %3").arg(name_of(*list)).arg(top).arg(viewport.height());
        }
    }
    return blank;
}

// Where the cursor stands in a form's own scroll area, its field and the line below it that are out of its sight,
// where its height has room for both whole with a line to spare.
QStringList cursor_out_of_sight(const Window& window) {
    const QWidget* cursor = QApplication::focusWidget();
    if (!cursor || !window.isAncestorOf(cursor) || qobject_cast<const QAbstractScrollArea*>(cursor))
        return {};
    const layout_widgets::ScrollArea* area = nullptr;
    for (const QWidget* holder = cursor->parentWidget(); holder && !area; holder = holder->parentWidget())
        area = dynamic_cast<const layout_widgets::ScrollArea*>(holder);
    if (!area || !area->whole_lines())
        return {};
    for (const QWidget* holder = cursor->parentWidget(); holder != area->widget(); holder = holder->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(holder))
            return {};
    const QWidget& viewport = *area->viewport();
    const QRect field(cursor->mapTo(&viewport, QPoint()), cursor->size());
    // The line below: the fields that start first below it, within half a line.
    std::vector<QRect> fields;
    for (const QWidget* each : area->widget()->findChildren<QWidget*>())
        if (const auto* form = dynamic_cast<const layout_widgets::PaintsFields*>(each); form && each->isVisible())
            for (const QRect& place : form->painted_fields())
                fields.emplace_back(each->mapTo(&viewport, place.topLeft()), place.size());
    int next = QWIDGETSIZE_MAX;
    for (const QRect& each : fields)
        if (each.top() > field.bottom())
            next = std::min(next, each.top());
    QRect below;
    for (const QRect& each : fields)
        if (each.top() >= next && each.top() < next + field.height() / 2)
            below |= each;
    const int room = area->contentsRect().height();
    const auto shown = [&](const QRect& place) { return place.top() >= 0 && place.bottom() < viewport.height(); };
    QStringList out;
    if (!shown(field))
        out << QString("%1 at %2..%3 of %4")
                   .arg(name_of(*cursor))
                   .arg(field.top())
                   .arg(field.bottom())
                   .arg(viewport.height());
    else if (!below.isNull() && below.bottom() - field.top() + 1 + field.height() <= room && !shown(below))
        out << QString("the line below %1 at %2..%3 of %4")
                   .arg(name_of(*cursor))
                   .arg(below.top())
                   .arg(below.bottom())
                   .arg(viewport.height());
    return out;
}

// Goes through a form's own scroll area by `step`, down to its end and back up to its top, a notch of the wheel or a
// key at a time: what it shows cut after each, and the fields that it passed by unseen, each of which its height has
// room for whole.
QStringList scroll_through(const Window& window, layout_widgets::ScrollArea& area,
                           const std::function<void(bool down)>& step) {
    const QWidget& viewport = *area.viewport();
    const QWidget& content = *area.widget();
    QScrollBar& bar = *area.verticalScrollBar();
    QStringList found;
    for (const bool down : {true, false}) {
        std::vector<QRect> fields;
        for (const QWidget* each : content.findChildren<QWidget*>())
            if (const auto* form = dynamic_cast<const layout_widgets::PaintsFields*>(each); form && each->isVisible())
                for (const QRect& place : form->painted_fields())
                    fields.emplace_back(each->mapTo(&content, place.topLeft()), place.size());
        std::vector<bool> seen(fields.size());
        // Of those ahead of where it starts.
        const int start = content.mapFrom(&viewport, QPoint()).y();
        for (std::size_t each = 0; each < fields.size(); ++each)
            seen[each] = down ? fields[each].top() < start : fields[each].bottom() >= start + viewport.height();
        const auto look = [&] {
            const int top = content.mapFrom(&viewport, QPoint()).y();
            for (std::size_t each = 0; each < fields.size(); ++each)
                seen[each] =
                    seen[each] || (fields[each].top() >= top && fields[each].bottom() < top + viewport.height());
        };
        look();
        // Down until it shows the content's foot, up until its top.
        const auto at_end = [&] {
            return down ? content.mapTo(&viewport, QPoint(0, content.height())).y() <= viewport.height()
                        : bar.value() == 0;
        };
        for (int turns = 0; turns < 100 && !at_end(); ++turns) {
            const int before = bar.value();
            step(down);
            const QString where = QString(down ? "down" : "up") + " to " + QString::number(bar.value());
            for (const QString& cut : cut_lines(window))
                found << where + ": " + cut;
            if (bar.value() == before) {
                found << where + ": stands";
                break;
            }
            look();
        }
        for (std::size_t each = 0; each < fields.size(); ++each)
            if (!seen[each] && fields[each].height() <= viewport.height())
                found << QString("%1 passed by the field at %2..%3 of %4")
                             .arg(down ? "down" : "up")
                             .arg(fields[each].top())
                             .arg(fields[each].bottom())
                             .arg(viewport.height());
    }
    return found;
}

// A notch of the wheel over the fields.
void turn_wheel(Desk& desk, layout_widgets::ScrollArea& area, bool down) {
    desk.run([&] {
        QWidget& viewport = *area.viewport();
        const QPoint at(viewport.width() / 2, viewport.height() / 2);
        QWheelEvent wheel(at, viewport.mapToGlobal(at), {}, {0, down ? -120 : 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewport, &wheel);
    });
}

// Each form's own scroll area of the window that scrolls, gone through by the wheel, and with `keys`, where it takes
// the keyboard, by PageDown and PageUp, the keyboard then going back where it was.
QStringList scroll_each_area(Desk& desk, const Window& window, bool keys = true) {
    QStringList found;
    for (auto* area : window.findChildren<layout_widgets::ScrollArea*>()) {
        if (!area->isVisible() || !area->whole_lines() || area->verticalScrollBar()->maximum() == 0)
            continue;
        const QPointer<QWidget> cursor = QApplication::focusWidget();
        for (const QString& each : scroll_through(window, *area, [&](bool down) { turn_wheel(desk, *area, down); }))
            found << "wheel " + each;
        if (keys && area->focusPolicy() & Qt::ClickFocus) {
            // As a click on a blank of it gives it, where the window is in front.
            desk.run([&] { area->setFocus(Qt::MouseFocusReason); });
            if (area->hasFocus())
                for (const QString& each : scroll_through(
                         window, *area, [&](bool down) { desk.press(down ? Qt::Key_PageDown : Qt::Key_PageUp); }))
                    found << "page " + each;
            if (cursor)
                desk.run([&] { cursor->setFocus(Qt::OtherFocusReason); });
        }
    }
    return found;
}

// A form that scrolls in its own area shows whole lines, at its top and at its foot: as each window of the menus opens,
// and as Tab and Shift+Tab go through its fields, there and after 新增, the field with the cursor in sight with the
// line below it. A line cut in half is neither read nor seen to be a line.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_form_shows_whole_lines_in_its_own_area, Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        EXPECT_EQ(cut_lines(window), QStringList()) << item.window.toStdString();
        EXPECT_EQ(blank_areas(window), QStringList()) << item.window.toStdString();
        EXPECT_EQ(scroll_each_area(desk, window), QStringList()) << item.window.toStdString() << " as it opens";
        // Its bar taken down to its end shows the last of the fields, and back up to its top the first.
        for (auto* area : window.findChildren<layout_widgets::ScrollArea*>()) {
            QScrollBar& bar = *area->verticalScrollBar();
            if (!area->isVisible() || !area->whole_lines() || bar.maximum() == 0)
                continue;
            desk.run([&] { bar.setValue(bar.maximum()); });
            EXPECT_EQ(area->widget()->mapTo(area->viewport(), QPoint(0, area->widget()->height())).y(),
                      area->viewport()->height())
                << item.window.toStdString();
            desk.run([&] { bar.setValue(0); });
            EXPECT_EQ(area->widget()->mapTo(area->viewport(), QPoint()).y(), 0) << item.window.toStdString();
            EXPECT_EQ(cut_lines(window), QStringList()) << item.window.toStdString();
        }
        if (&window == find_window("w_frame"))
            return;
        // Tab and Shift+Tab through its controls, as it opens and once 新增 has started a record.
        const auto walk = [&](const std::string& after) {
            for (const bool forward : {true, false}) {
                std::set<const QWidget*> seen;
                for (int pressed = 0; pressed < 80; ++pressed) {
                    const QWidget* focus = QApplication::focusWidget();
                    if (!focus || !window.isAncestorOf(focus) || !seen.insert(focus).second)
                        break;
                    const auto leaves =
                        qobject_cast<const QAbstractScrollArea*>(focus) ? Qt::ControlModifier : Qt::NoModifier;
                    desk.press(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? leaves : leaves | Qt::ShiftModifier);
                    const std::string where = item.window.toStdString() + " " + after +
                                              (forward ? " Tab to " : " Shift+Tab to ") + desk.focused().toStdString();
                    EXPECT_EQ(cut_lines(window), QStringList()) << where;
                    EXPECT_EQ(blank_areas(window), QStringList()) << where;
                    EXPECT_EQ(cursor_out_of_sight(window), QStringList()) << where;
                    EXPECT_EQ(scroll_each_area(desk, window, false), QStringList()) << where;
                }
                EXPECT_EQ(scroll_each_area(desk, window), QStringList())
                    << item.window.toStdString() << " " << after << (forward ? " Tab round" : " Shift+Tab round");
            }
        };
        walk("as it opens");
        if (desk.window() != &window || !desk.can_click("新增"))
            return;
        desk.click("新增");
        if (!desk.read_box().isEmpty())
            return;
        if (desk.window() != &window)
            return;
        EXPECT_EQ(cut_lines(window), QStringList()) << item.window.toStdString() << " 新增";
        EXPECT_EQ(cursor_out_of_sight(window), QStringList()) << item.window.toStdString() << " 新增";
        walk("after 新增");
        // What the walk has left in its fields is not kept.
        if (desk.window() != &window)
            return;
        desk.close();
        const QString unsaved = "有数据尚未保存，你需要保存吗？";
        if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->text() == unsaved)
            desk.answer(unsaved, Answer::no);
    });
}

// Whether the current row of `view` is in sight.
bool current_row_in_sight(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    const QWidget& cells = *table.cells();
    const int line = table.lines().line_of(view.current_row());
    const int top = line >= 0 ? table.y_of(line) : -1;
    return view.current() && height_in_sight(cells) > 0 && top >= 0 && top + table.line_height() <= cells.height();
}

// What of a list is cut or left blank as it stands: a row shown in part at its foot, blank room below its last row
// while rows above are scrolled out, or its current row out of sight.
QStringList rows_not_whole(const DataWindow& view) {
    const GridTable& table = *table_of(view);
    const int shown = height_in_sight(*table.cells()), line = table.line_height();
    const int top = table.line_at(0), held = view.row_count();
    QStringList faults;
    if (held > shown / line && shown % line != 0)
        faults << QString("%1 cuts a row: %2 px for rows of %3").arg(view.objectName()).arg(shown).arg(line);
    if (top > 0 && (held - top) * line < shown)
        faults << QString("%1 scrolls out %2 rows above %3 px blank")
                      .arg(view.objectName())
                      .arg(top)
                      .arg(shown - (held - top) * line);
    if (held > 0 && !current_row_in_sight(view))
        faults << QString("%1 hides its current row %2").arg(view.objectName()).arg(view.current().number());
    return faults;
}

// In 销售登记 after 新增: a sale of `unit` to `buyer` by `method`, the unit taken from 房源检索, the cursor left in
// 付款方式, the fields scrolled down to it, as by Tab.
void type_a_sale(Desk& desk, const QString& buyer, const QString& unit, const QString& method) {
    desk.fill("dw_2", {{"fds_khmc", buyer}});
    desk.click("cb_fjh");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("uo_1", unit);
    desk.click("查找");
    desk.double_click("dw_1", 1);
    desk.fill("dw_3", {{"fds_xsybm", "王芳"}, {"fds_fsbm", method}});
}

// At 1.25, the salesperson who has just saved a sale or a reservation reads it: the fields of the sale or of the
// reservation in sight, two lines of them at least, and its schedule or its units with all the rows that they hold; a
// list below that holds fewer rows than its room gives that room up before the fields scroll. The list of records,
// where the save puts the cursor, shows the row saved. Nothing overlaps or moves on the way, by either way of saving,
// through the rows of the list, and 修改 has the list below back where it stood as the record was typed.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, what_was_saved_keeps_its_room, Engine::sqlite) {
    struct Entry {
        const char* window;
        const char* records;
        const char* customer;
        const char* record;
        std::function<void(int)> enter;
    };
    const std::vector<Entry> entries{
        {"w_xs_xsdj", "dw_1", "dw_2", "dw_3",
         [&](int each) { type_a_sale(desk, QString("买家%1").arg(each), each == 0 ? "1-103" : "1-203", "按揭"); }},
        {"w_xs_yydj", "dw_6", "dw_1", "dw_2", [&](int each) {
             desk.fill("dw_1", {{"fds_khbh", ""}, {"fds_khmc", QString("预约客户%1").arg(each)}});
             desk.fill("dw_2",
                       {{"fds_rgxmbm", "滨江花园认购"}, {"fds_yybh", QString("K%1").arg(each)}, {"fds_xsybm", "王芳"}});
             desk.fill("dw_3", {{"fds_yxlc", "3-5"}});
         }}};
    const std::vector<std::pair<std::string, std::function<void()>>> saves{
        {"Ctrl+S", [&] { desk.press(Qt::Key_S, Qt::ControlModifier); }}, {"保存", [&] { desk.click("保存"); }}};
    for (const Entry& entry : entries)
        for (int each = 0; each < int(saves.size()); ++each) {
            const auto& [way, save] = saves[each];
            desk.open(entry.window);
            ASSERT_EQ(desk.window_class(), entry.window);
            const DataWindow& below = desk.grid("dw_5");
            const DataWindow& records = desk.grid(entry.records);
            desk.click("新增");
            EXPECT_FALSE(totals_over_headings(below)) << entry.window << " 新增";
            entry.enter(each);
            const std::string typed = std::string(entry.window) + " typed";
            EXPECT_FALSE(totals_over_headings(below)) << typed;
            EXPECT_EQ(out_of_sight(*desk.window()), QStringList()) << typed;
            const QRect typed_place = place_in_window(below);
            save();
            const int rows = rows_in_sight(below);
            const QRect place = place_in_window(below);
            for (const char* step : {"saved", "↑", "↓"}) {
                const std::string where = std::string(entry.window) + " " + way + " " + step;
                if (step == std::string("↑"))
                    desk.press(Qt::Key_Up);
                else if (step == std::string("↓"))
                    desk.press(Qt::Key_Down);
                ASSERT_EQ(desk.focused(), entry.records) << where;
                EXPECT_TRUE(current_row_in_sight(records)) << where;
                EXPECT_EQ(rows_in_sight(below), rows) << where;
                EXPECT_EQ(place_in_window(below), place) << where;
                EXPECT_FALSE(totals_over_headings(below)) << where;
                // The fields scroll down in what is left them, a line of them at least.
                const QAbstractScrollArea* fields = scrolled_in(desk.control<QWidget>(entry.customer));
                ASSERT_TRUE(fields) << where;
                EXPECT_EQ(cut_lines(*desk.window()), QStringList()) << where;
                EXPECT_EQ(blank_areas(*desk.window()), QStringList()) << where;
                EXPECT_GE(height_in_sight(*fields->viewport()), QLineEdit().sizeHint().height()) << where;
                const QWidget& record = desk.control<QWidget>(entry.record);
                EXPECT_GE(height_in_sight(record), std::min(record.height(), 2 * (QLineEdit().sizeHint().height() + 6)))
                    << where;
                const int held = std::min(below.row_count(), 5);
                EXPECT_GE(rows_in_sight(below), held) << where;
                // Where the list of records opening squeezes them: at scale 1 the page leaves them their least.
                if (fields->verticalScrollBar()->maximum() > 0 &&
                    QGuiApplication::primaryScreen()->devicePixelRatio() > 1) {
                    EXPECT_LE(rows_in_sight(below), std::max(held, 1)) << where;
                }
            }
            // Tab out of the list of records, which then yields to the fields: they stop on whole lines again.
            desk.press(Qt::Key_Tab);
            const std::string tabbed =
                std::string(entry.window) + " " + way + " Tab to " + desk.focused().toStdString();
            EXPECT_EQ(cut_lines(*desk.window()), QStringList()) << tabbed;
            EXPECT_EQ(blank_areas(*desk.window()), QStringList()) << tabbed;
            desk.click("修改");
            EXPECT_FALSE(totals_over_headings(below)) << entry.window << " 修改";
            EXPECT_EQ(out_of_sight(*desk.window()), QStringList()) << entry.window << " 修改";
            EXPECT_EQ(place_in_window(below), typed_place) << entry.window << " 修改";
            desk.close();
        }
}

// A button of the sale clicked once it is saved, the list of sales opened on the row saved, stays under the pointer
// until the mouse button comes up, and so takes the click: the list folds again only once the keyboard goes on by a
// key.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_button_clicked_after_a_save_stays_under_the_pointer,
           Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.click("新增");
    type_a_sale(desk, "买家", "1-103", "按揭");
    desk.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(desk.focused(), "dw_1");
    const QWidget& contract = desk.control<QWidget>("cb_7");
    QWindow* window = contract.window()->windowHandle();
    const QRect aimed = place_in_window(contract);
    const QPoint spot = aimed.center();
    desk.run([&] {
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        QTest::mousePress(window, Qt::LeftButton, {}, spot);
    });
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    EXPECT_EQ(place_in_window(contract), aimed) << panes_and_cursor(*desk.window()).toStdString();
    desk.run([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, spot); });
    EXPECT_EQ(desk.window_class(), "w_xs_htdy");
}

// In 财务收款, takes what is typed into 本次付款 by 收据收款 and 保存, and is back in it once the receipt is stored.
// The first line of what is owed in 财务收款 where an amount may be paid, or 0.
int first_line_owing(const DataWindow& owed) {
    for (int row = 1; row <= owed.row_count(); ++row)
        if (owed.is_editable(owed.row(row), "fdn_bcfkje"))
            return row;
    return 0;
}

void take_receipt(Desk& desk, const std::string& what) {
    desk.click("收据收款");
    ASSERT_EQ(desk.window_class(), "w_cw_sklr") << what;
    desk.click("保存");
    desk.see("收据保存成功！");
    desk.click("退出");
    ASSERT_EQ(desk.window_class(), "w_cw_cwsk") << what;
}

// The dividers of 财务收款 above 付款事件 and across it stand where they stood through a receipt taken, and 收据收款
// with them, for a sale with some paid and for one with nothing paid yet, whose figures the receipt makes wider: the
// cashier moves them with the mouse alone. The one below moves only to show the receipt just taken, from the rows of
// 付款事件 that it does not fill, or down by less than a row where 收款记录 would else show one cut.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashiers_dividers_stand_through_a_receipt, Engine::sqlite) {
    // The cashier's book of receipts, taken over by the super user at the desk.
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    const auto first_owing = [&] { return first_line_owing(desk.grid("dw_2")); };
    // The first sale that owes with a receipt taken, and the first with none.
    std::vector<int> owing_sales{0, 0};
    for (int row = 1; row <= desk.grid("dw_1").row_count() && !(owing_sales[0] && owing_sales[1]); ++row) {
        desk.select("dw_1", row);
        int& kind = owing_sales[desk.grid("dw_5").row_count() > 0 ? 0 : 1];
        if (first_owing() > 0 && !kind)
            kind = row;
    }
    ASSERT_TRUE(owing_sales[0] && owing_sales[1]) << "the sample office lacks a kind of sale that owes";
    for (const bool paid : {true, false}) {
        const int row = owing_sales[paid ? 0 : 1];
        const std::string sale = paid ? "a sale with some paid" : "a sale with nothing paid";
        desk.select("dw_1", row);
        desk.double_click("dw_2", first_owing(), "fdn_sqje");
        // The sizes of the panes down the window, and those across 付款事件.
        const auto panes = [&] { return panes_and_cursor(*desk.window()).section(", panes ", 1).split(" | "); };
        const QStringList before = panes();
        const QRect take = place_in_window(desk.control<QWidget>("cb_1"));
        ASSERT_EQ(before.size(), 2) << sale;
        ASSERT_NO_FATAL_FAILURE(take_receipt(desk, sale));
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
        const QStringList after = panes();
        ASSERT_EQ(after.size(), 2) << sale;
        EXPECT_EQ(after[0].section(' ', 0, 0), before[0].section(' ', 0, 0))
            << sale << " " << after.join(" | ").toStdString();
        EXPECT_EQ(after[1], before[1]) << sale;
        EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_1")), take) << sale;
        if (after[0] != before[0]) {
            // It grows to show the receipts, or gives up less than a row where it would else cut one.
            const DataWindow& receipts = desk.grid("dw_5");
            const int grown = after[0].section(' ', 2, 2).toInt() - before[0].section(' ', 2, 2).toInt();
            EXPECT_GT(grown, -table_of(receipts)->line_height()) << sale;
            EXPECT_EQ(rows_not_whole(receipts), QStringList()) << sale;
            if (grown > 0) {
                EXPECT_EQ(rows_in_sight(receipts), std::min(receipts.row_count(), 5)) << sale;
            }
        }
    }
    desk.close();
}

// At 1.25 the figures that 总价折扣 makes stay in sight as the salesperson types it: the fields of 销售登记 scroll in
// what the sale leaves them, and the figures below it take no cursor, so that no Tab would bring them into sight.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_figures_a_field_makes_are_in_sight_as_it_is_typed,
           Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "买家"}});
    desk.click("cb_fjh");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("uo_1", "1-103");
    desk.click("查找");
    desk.double_click("dw_1", 1);
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}, {"fds_xsybm", "王芳"}});
    const DataWindow& sale = desk.grid("dw_3");
    const QAbstractScrollArea* fields = scrolled_in(sale);
    ASSERT_TRUE(fields) << "the fields do not scroll at this size";
    // Back by keys until the fields stand at their top, and on to 总价折扣 as the salesperson goes down them.
    for (int presses = 0; presses < 30 && fields->verticalScrollBar()->value() > 0; ++presses)
        desk.press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(fields->verticalScrollBar()->value(), 0);
    // At each stop the fields of the buyer and of the sale stand on a whole line at the top of their viewport: none is
    // cut there.
    const auto cut_at_top = [&] {
        QStringList cut;
        for (const DataWindow* form : std::initializer_list<const DataWindow*>{&desk.grid("dw_2"), &sale})
            for (const QWidget* field : form->findChildren<QWidget*>()) {
                const int top = field->mapTo(fields->viewport(), QPoint()).y();
                if (field->isVisible() && field->findChildren<QWidget*>().isEmpty() && top < 0 &&
                    top + field->height() > 0)
                    cut << field->objectName();
            }
        return cut;
    };
    // Where a field is as the form paints it, which is no control of its own until the cursor comes to it.
    const auto wholly_in_sight = [&](const char* column) {
        const QRect place = sale.cell_rect(sale.current(), column);
        return fields->viewport()->rect().contains(
            QRect(sale.mapTo(fields->viewport(), place.topLeft()), place.size()));
    };
    bool method_in_sight = false;
    for (int presses = 0; presses < 30 && desk.focused() != "dw_3.fdn_yhbl"; ++presses) {
        desk.press(Qt::Key_Tab);
        EXPECT_EQ(cut_at_top(), QStringList()) << desk.focused().toStdString();
        // 付款方式 below 销售状态.
        if (desk.focused() == "dw_3.fds_gmfs")
            method_in_sight = wholly_in_sight("fds_fsbm");
    }
    ASSERT_EQ(desk.focused(), "dw_3.fdn_yhbl");
    EXPECT_TRUE(method_in_sight);
    // Wholly within the viewport: the field typed in, and the figures that it makes on the line below.
    for (const char* column : {"fdn_yhbl", "fdn_xsdj", "fdn_xszj", "fdn_fcxszj"})
        EXPECT_TRUE(wholly_in_sight(column)) << column;
    // On from the sale's last field Tab goes down to what stands below the fields, the sale's commands or its pages,
    // and not up to the search above them.
    for (int presses = 0; presses < 10 && desk.focused().startsWith("dw_3."); ++presses)
        desk.press(Qt::Key_Tab);
    EXPECT_THAT(desk.focused().toStdString(), testing::AnyOf("cb_4", "qt_tabwidget_tabbar"));
    desk.close();
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
}

// Whether `control` stands in a pane of a splitter whose panes yield to the one worked in.
bool in_a_splitter(const QWidget& control) {
    for (const QWidget* holder = control.parentWidget(); holder; holder = holder->parentWidget())
        if (dynamic_cast<const layout_widgets::Splitter*>(holder))
            return true;
    return false;
}

// Every window of the menus, the cursor taken by Tab into each of its lists and each field outside them, as into a
// search row: no list that a pane squeezes draws its totals over its headings or its rows. A pane that yields gives
// up its fields' room first, then its lists' rows down to one, or folds whole behind its handle.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, no_list_draws_its_totals_over_its_headings, Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        if (&window == find_window("w_frame") || window.traits().modal)
            return;
        std::vector<QPointer<QWidget>> stops;
        for (QWidget* control : window.findChildren<QWidget*>())
            if (control->isVisible() && control->isEnabled() && control->focusPolicy() & Qt::TabFocus &&
                !qobject_cast<QAbstractButton*>(control) && !qobject_cast<QTabBar*>(control) &&
                !qobject_cast<QTabWidget*>(control) && (dynamic_cast<DataWindow*>(control) || !in_a_form(*control)) &&
                in_a_splitter(*control))
                stops.emplace_back(control);
        for (const QPointer<QWidget>& stop : stops) {
            if (!stop || !stop->isVisible())
                continue;
            const QString where = item.window + " " + stop->objectName() + " " + stop->metaObject()->className();
            desk.run([&] { stop->setFocus(Qt::TabFocusReason); });
            for (const DataWindow* view : window.findChildren<const DataWindow*>()) {
                const GridTable* table = table_of(*view);
                if (view->isVisible() && table && &table->host() == view && !folded(*view) &&
                    height_in_sight(*view) > 0) {
                    EXPECT_FALSE(totals_over_headings(*view))
                        << where.toStdString() << ": " << view->objectName().toStdString();
                }
            }
        }
    });
}

// A click into a list that shows two rows or more of what it holds, each more than half in sight, takes no room, so
// that the buttons beside it stand where they were for the next click, as 收据收款 after a line of 付款事件
// double-clicked, once the mouse has rested; one that shows a single row of more that it holds has its rows back, as
// 销售登记's 付款事件.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_click_takes_room_only_where_one_row_is_in_sight, Engine::sqlite) {
    const auto rest = [&] { desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); }); };
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    const DataWindow& owed = desk.grid("dw_2");
    int chosen = 0;
    for (int row = 1; row <= desk.grid("dw_1").row_count() && !chosen; ++row) {
        desk.select("dw_1", row);
        if (owed.row_count() > 1 && owed.is_editable(owed.row(1), "fdn_bcfkje"))
            chosen = row;
    }
    ASSERT_GT(chosen, 0) << "no sale of the sample office owes two lines";
    desk.run([&] { desk.grid("dw_1").setFocus(Qt::TabFocusReason); });
    desk.run([] {});
    const int shown = rows_readable(owed);
    const QRect take = place_in_window(desk.control<QWidget>("cb_1"));
    const QRect look = place_in_window(desk.control<QWidget>("cb_7"));
    desk.double_click("dw_2", 1, "fdn_sqje");
    rest();
    if (shown >= 2) {
        EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_1")), take)
            << panes_and_cursor(*desk.window()).toStdString();
        EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_7")), look);
    } else {
        EXPECT_GE(rows_in_sight(owed), std::min(owed.row_count(), 2));
    }
    desk.close();
    // 销售登记's schedule clicked from the sales found.
    desk.open("w_xs_xsdj");
    desk.click("查找");
    const DataWindow& schedule = desk.grid("dw_5");
    chosen = 0;
    for (int row = 1; row <= desk.grid("dw_1").row_count() && !chosen; ++row) {
        desk.select("dw_1", row);
        if (schedule.row_count() > 2)
            chosen = row;
    }
    ASSERT_GT(chosen, 0) << "no sale of the sample office has three lines to pay";
    desk.run([&] { desk.grid("dw_1").setFocus(Qt::TabFocusReason); });
    desk.run([] {});
    const bool one_row = rows_readable(schedule) <= 1;
    desk.select("dw_5", 1);
    rest();
    if (one_row) {
        EXPECT_GE(rows_in_sight(schedule), std::min(schedule.row_count(), 5))
            << panes_and_cursor(*desk.window()).toStdString();
    }
    desk.close();
}

// At 1.25 the cashier who has just taken a receipt reads it in 收款记录 without a click, for a reservation's 诚意金 and
// for a sale, whose receipts had folded behind their handle while he worked above them; the cursor stays where it was,
// and no list draws its totals over its rows for it.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_receipt_just_taken_is_in_sight, Engine::sqlite) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    for (const char* kind : {"预约", "销售"}) {
        desk.click(kind);
        desk.click("查找");
        const DataWindow& deals = desk.grid("dw_1");
        const DataWindow& owed = desk.grid("dw_2");
        const DataWindow& receipts = desk.grid("dw_5");
        const auto first_owing = [&] { return first_line_owing(owed); };
        int owing = 0;
        for (int row = 1; row <= deals.row_count() && !owing; ++row) {
            desk.select("dw_1", row);
            owing = first_owing();
        }
        ASSERT_GT(owing, 0) << kind << ": nothing owed on the sample office";
        desk.double_click("dw_2", owing, "fdn_sqje");
        const int taken = receipts.row_count();
        ASSERT_NO_FATAL_FAILURE(take_receipt(desk, kind));
        const QString cursor = desk.focused();
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
        ASSERT_EQ(receipts.row_count(), taken + 1) << kind;
        EXPECT_TRUE(current_row_in_sight(receipts)) << kind << " " << panes_and_cursor(*desk.window()).toStdString();
        for (const DataWindow* list : {&deals, &owed, &receipts}) {
            if (!folded(*list)) {
                EXPECT_FALSE(totals_over_headings(*list)) << kind << " " << list->objectName().toStdString();
            }
        }
        EXPECT_EQ(desk.focused(), cursor) << kind;
    }
    desk.close();
}

// At 1.25 销售登记's fields show no control cut at their foot, as its list of sales opens by Tab and 查找 is pressed by
// its key: the customer's magnifier, which stands beside two lines, is shown whole with them or not at all.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_form_shows_no_control_cut, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(cut_lines(*desk.window()), QStringList()) << "as it opens";
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(cut_lines(*desk.window()), QStringList()) << "Tab to " << desk.focused().toStdString();
    desk.press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(cut_lines(*desk.window()), QStringList()) << "Alt+F";
    desk.close();
}

// Tab through 销售登记's fields, with a mouse button that Qt still counts as down, as after the unit chosen by a double
// click in 房源检索, shows the field with the cursor with the line below it, as 付款方式 with 贷款年限: a key is no
// click.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_key_is_no_click_though_a_button_is_down, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    Window& window = *desk.window();
    desk.click("新增");
    // Held down on the heading beside the toolbar, which takes no cursor.
    const QPoint corner(window.width() - 4, 4);
    const QWidget* held = window.childAt(corner);
    ASSERT_TRUE(held && held->focusPolicy() == Qt::NoFocus) << (held ? name_of(*held).toStdString() : "nothing");
    QWindow* handle = window.window()->windowHandle();
    const QPoint spot = window.mapTo(window.window(), corner);
    desk.run([=] { QTest::mousePress(handle, Qt::LeftButton, {}, spot); });
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    std::set<const QWidget*> seen;
    for (int pressed = 0; pressed < 40 && seen.insert(QApplication::focusWidget()).second; ++pressed) {
        desk.press(Qt::Key_Tab);
        EXPECT_EQ(cursor_out_of_sight(window), QStringList()) << "Tab to " << desk.focused().toStdString();
    }
    desk.run([=] { QTest::mouseRelease(handle, Qt::LeftButton, {}, spot); });
    desk.close();
    const QString unsaved = "有数据尚未保存，你需要保存吗？";
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->text() == unsaved)
        desk.answer(unsaved, Answer::no);
}

// Where the part worked in is cut short, a list that shows more rows than it holds, and a blank one more than one, with
// what is cut: a list that shows fewer of its rows than it holds, up to five, or fields that scroll in their bar. A
// list that yields beside another, as 相关交易 beside 付款事件, stands as high as that one.
QStringList room_kept_empty(const Window& window) {
    const auto beside_another = [&](const QWidget& view) {
        for (const QWidget* inner = &view; inner && inner != &window; inner = inner->parentWidget())
            if (const auto* panes = qobject_cast<const QSplitter*>(inner->parentWidget());
                panes && panes->orientation() == Qt::Horizontal && layout_widgets::yields(*inner))
                return true;
        return false;
    };
    QStringList blank, cut;
    for (const DataWindow* view : window.findChildren<const DataWindow*>()) {
        const GridTable* table = table_of(*view);
        if (!view->isVisible() || folded(*view) || height_in_sight(*view) == 0 || !table || &table->host() != view ||
            view->definition().style != Style::grid)
            continue;
        const int shown = rows_in_sight(*view), held = view->row_count();
        if (shown > std::max(held, 1) && !beside_another(*view))
            blank << QString("%1 keeps %2 rows for %3").arg(view->objectName()).arg(shown).arg(held);
        else if (shown < std::min(held, 5))
            cut << QString("%1 shows %2 of %3 rows").arg(view->objectName()).arg(shown).arg(held);
    }
    for (const auto* fields : window.findChildren<const layout_widgets::Scroller*>())
        if (const auto* area = fields->findChild<const QAbstractScrollArea*>();
            fields->isVisible() && area && area->verticalScrollBar()->maximum() > 0)
            cut << QString("fields scroll %1 px").arg(area->verticalScrollBar()->maximum());
    cut.removeDuplicates();
    return cut.isEmpty() || blank.isEmpty() ? QStringList() : blank + cut;
}

// At 1.25, where the part worked in is cut short, no list keeps the room of rows that it does not hold: the cashier who
// finds a buyer's one sale reads all that it owes below it, and after a receipt the receipts taken before it below
// what is owed, 收据收款 staying under the pointer.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_list_gives_the_rows_that_it_does_not_hold_to_the_part_worked_in,
           Engine::sqlite) {
    const auto rest = [&] { desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); }); };
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    // The keyboard in the sale found or, by keys on to the amount, in what it owes: two buyers, one for each.
    QStringList served;
    for (const QString into : {"dw_1", "dw_2"}) {
        desk.open("w_cw_cwsk");
        desk.click("销售");
        desk.click("查找");
        const DataWindow& deals = desk.grid("dw_1");
        const DataWindow& owed = desk.grid("dw_2");
        const DataWindow& receipts = desk.grid("dw_5");
        const auto first_owing = [&] { return first_line_owing(owed); };
        // The buyer of a single sale that owes on a schedule of three lines or more, with a receipt taken on it.
        QString buyer;
        const QStringList buyers = desk.column("dw_1", "tb_kh_khzlb_fds_khmc");
        for (int row = 1; row <= deals.row_count() && buyer.isEmpty(); ++row) {
            desk.select("dw_1", row);
            if (buyers.count(buyers.value(row - 1)) == 1 && !served.contains(buyers.value(row - 1)) &&
                owed.row_count() >= 3 && receipts.row_count() >= 1 && first_owing() > 0)
                buyer = buyers.value(row - 1);
        }
        served << buyer;
        ASSERT_FALSE(buyer.isEmpty()) << "no buyer of the sample office owes on one sale with a receipt taken";
        desk.fill("uo_5", buyer);
        desk.click("查找");
        ASSERT_EQ(deals.row_count(), 1);
        // Tabbed down into the sale found or what it owes, and a line of what it owes double-clicked.
        desk.run([&] { desk.grid(into).setFocus(Qt::TabFocusReason); });
        desk.run([] {});
        EXPECT_EQ(room_kept_empty(*desk.window()), QStringList())
            << "查找 " << panes_and_cursor(*desk.window()).toStdString();
        desk.double_click("dw_2", first_owing(), "fdn_sqje");
        rest();
        EXPECT_EQ(room_kept_empty(*desk.window()), QStringList())
            << "double-clicked " << panes_and_cursor(*desk.window()).toStdString();
        const QRect take = place_in_window(desk.control<QWidget>("cb_1"));
        // A day's receipts on the one sale, each on the next line owed, while it owes.
        for (int each = 1; each <= 3 && first_owing() > 0; ++each) {
            if (each > 1) {
                desk.double_click("dw_2", first_owing(), "fdn_sqje");
                rest();
            }
            ASSERT_NO_FATAL_FAILURE(take_receipt(desk, "a sale"));
            rest();
            EXPECT_EQ(room_kept_empty(*desk.window()), QStringList())
                << "receipt " << each << " " << panes_and_cursor(*desk.window()).toStdString();
            // Every receipt in sight, or, where the page is too low for both lists, every line owed, which the window
            // keeps before the receipts, these having all the rest of the room (above).
            EXPECT_TRUE(rows_in_sight(receipts) >= std::min(receipts.row_count(), 5) ||
                        rows_in_sight(owed) >= std::min(owed.row_count(), 5))
                << "receipt " << each << " " << panes_and_cursor(*desk.window()).toStdString();
            EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_1")), take)
                << "receipt " << each << " " << panes_and_cursor(*desk.window()).toStdString();
        }
        desk.close();
    }
}

// Where the fields of the part worked in scroll, whether each pane has its least (at 1) or the others yield to it (at
// 1.25), a list that holds fewer than five rows keeps the room of those that it holds, one at least, and has its rows
// back as it fills again: 预约登记 as it opens (at 1), after a search, where its units intended give their rows to
// the reservation picked, while a reservation is typed and once it is saved, and 销售登记 as it opens, after a
// search, in 修改 and after 新增.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen,
           a_list_keeps_no_room_for_rows_that_it_does_not_hold_where_fields_scroll, Engine::sqlite) {
    // At 1.25 the windows open with the keyboard in the search row, the list below it the part worked in.
    const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    const auto expect_room_given = [&](const std::string& where) {
        desk.run([] {});
        if (scaled && where.ends_with("opened"))
            return;
        EXPECT_EQ(room_kept_empty(*desk.window()), QStringList())
            << where << " " << panes_and_cursor(*desk.window()).toStdString();
    };
    desk.open("w_xs_yydj");
    expect_room_given("预约登记 opened");
    // The reservations found, the part worked in, and one picked with no unit intended yet.
    desk.click("查找");
    expect_room_given("预约登记 查找");
    desk.select("dw_6", 2);
    expect_room_given("预约登记 picked");
    desk.close();
    desk.open("w_xs_yydj");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khbh", ""}, {"fds_khmc", "预约客户"}});
    desk.fill("dw_2", {{"fds_rgxmbm", "滨江花园认购"}, {"fds_yybh", "K9"}, {"fds_xsybm", "王芳"}});
    expect_room_given("预约登记 typed");
    desk.press(Qt::Key_S, Qt::ControlModifier);
    expect_room_given("预约登记 saved");
    desk.close();
    desk.open("w_xs_xsdj");
    expect_room_given("销售登记 opened");
    desk.click("查找");
    expect_room_given("销售登记 查找");
    desk.select("dw_1", 1);
    desk.click("修改");
    expect_room_given("销售登记 修改");
    desk.close();
    desk.open("w_xs_xsdj");
    desk.click("新增");
    expect_room_given("销售登记 新增");
    desk.close();
}

// 换房录入, for a unit change and for a resale, as it opens and once the new sale has its unit and payment method:
// where its fields scroll, the new sale's schedule keeps no room for rows that it does not hold, and the change with
// its 确定 and 退出 stays in sight above it.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_change_gives_its_fields_the_rows_that_its_schedule_does_not_hold,
           Engine::sqlite) {
    const auto expect_room_given = [&](const std::string& where) {
        desk.run([] {});
        Window& window = *desk.window();
        const std::string panes = panes_and_cursor(window).toStdString();
        EXPECT_EQ(room_kept_empty(window), QStringList()) << where << " " << panes;
        EXPECT_EQ(out_of_sight(window), QStringList()) << where << " " << panes;
        EXPECT_EQ(cut_off_controls(window), QStringList()) << where << " " << panes;
        for (const char* button : {"cb_2", "cb_3"}) {
            const QWidget& shown = desk.control<QWidget>(button);
            EXPECT_EQ(height_in_sight(shown), shown.height()) << where << " " << button << " " << panes;
        }
    };
    for (const char* changes : {"w_xs_hfcl", "w_xs_ecjy"}) {
        desk.open(changes);
        desk.click("cb_3");
        desk.select("dw_1", 2);
        desk.click("新增");
        ASSERT_EQ(desk.window_class(), "w_xs_hflr") << changes;
        expect_room_given(std::string(changes) + " opened");
        if (changes == std::string("w_xs_hfcl")) {
            desk.click("cb_fjh");
            desk.fill("ddlb_2", "滨江花园");
            desk.fill("uo_1", "1-103");
            desk.click("查找");
            desk.double_click("dw_1", 1);
            desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
            ASSERT_GT(desk.grid("dw_5").row_count(), 0);
            expect_room_given(std::string(changes) + " 按揭");
        }
        desk.close();
        if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            desk.answer(box->text(), Answer::no);
        desk.close();
    }
}

// At 1.25 the cashier who finds one deal by Alt+F and goes on by Tab towards 退款处理 sees, at each key, every button
// of 收款记录, no list keeping the room of rows that it does not hold while another list shows fewer of its rows than
// it holds or one cut, and the divider between 相关交易 and 付款事件 where it stood after the search: a reservation
// with no receipt, and refunded sales of the most lines owed in the office, made five, with a receipt and with none.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashier_finding_one_deal_by_keys_sees_it_whole, Engine::sqlite) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    const DataWindow& deals = desk.grid("dw_1");
    const DataWindow& owed = desk.grid("dw_2");
    const DataWindow& receipts = desk.grid("dw_5");
    struct Kind {
        const char* kind;
        bool cancelled;
        bool with_receipt;
        // The field searched by, and the column of the deals list that it matches.
        const char* sought;
        const char* column;
        // How well the deal selected fits, 0 for not at all: the best is sought.
        std::function<int()> fits;
    };
    const Kind kinds[] = {
        {"预约", false, false, "uo_5", "tb_kh_khzlb_fds_khmc",
         [&] { return int(owed.row_count() >= 1 && receipts.row_count() == 0); }},
        {"销售", true, true, "uo_6", "tb_zl_fczlb_fds_fjh", [&] { return owed.row_count(); }},
        {"销售", true, false, "uo_6", "tb_zl_fczlb_fds_fjh",
         [&] { return receipts.row_count() == 0 ? owed.row_count() : 0; }},
    };
    const auto& refunded = desk.control<QCheckBox>("cbx_1");
    for (const Kind& kind : kinds) {
        if (refunded.isChecked())
            desk.click("已退记录");
        desk.click(kind.kind);
        desk.fill("uo_5", "");
        desk.fill("uo_6", "");
        desk.click("查找");
        QString sought, sale;
        const QStringList found = desk.column("dw_1", kind.column);
        for (int row = 1, best = 0; row <= deals.row_count(); ++row) {
            desk.select("dw_1", row);
            if (const int fit = kind.fits(); found.count(found.value(row - 1)) == 1 && fit > best) {
                sought = found.value(row - 1);
                if (kind.cancelled)
                    sale = desk.column("dw_1", "tb_xs_xsdjb_fds_xsdjh").value(row - 1);
                best = fit;
            }
        }
        ASSERT_FALSE(sought.isEmpty()) << kind.kind << ": the sample office lacks the deal";
        // With a receipt taken or none, refunded since, and sought among the refunded deals.
        if (kind.cancelled) {
            desk.select("dw_1", int(found.indexOf(sought)) + 1);
            if (kind.with_receipt && receipts.row_count() == 0) {
                desk.double_click("dw_2", first_line_owing(owed), "fdn_sqje");
                ASSERT_NO_FATAL_FAILURE(take_receipt(desk, sought.toStdString()));
            }
            sqlca.update("tb_xs_xsdjb", {{"fds_xszt", deal_state::cancelled}}, "fds_xsdjh = ?"_sql(sale));
            // Five lines owed, as many as 付款事件 keeps room for: its last one stands whole too.
            for (int line = owed.row_count() + 1; line <= 5; ++line)
                sqlca.execute(R"(insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje,
                                     fdn_yfje, fdn_sqje, fds_sjzy, fdd_ysrq, fdb_scbs, fds_xmbm)
                                 select ?, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, 1000, 0, 1000, fds_sjzy,
                                     fdd_ysrq, fdb_scbs, fds_xmbm
                                 from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm limit 1)"_sql(
                    sale + QString("%1").arg(900 + line), sale));
            desk.click("已退记录");
        }
        desk.fill("uo_5", "");
        desk.fill("uo_6", "");
        desk.fill(kind.sought, sought);
        desk.press(Qt::Key_F, Qt::AltModifier);
        ASSERT_EQ(deals.row_count(), 1) << kind.kind;
        if (kind.cancelled) {
            ASSERT_EQ(owed.row_count(), 5);
        }
        const int divider = place_in_window(owed).x();
        for (int presses = 0; presses <= 12; ++presses) {
            const std::string step = QString("%1 %2 after %3 Tabs, %4")
                                         .arg(kind.kind, sought)
                                         .arg(presses)
                                         .arg(panes_and_cursor(*desk.window()))
                                         .toStdString();
            // The buttons of 收款记录, not folded away with it either.
            QStringList buttons;
            for (const char* button : {"cb_4", "cb_8", "cb_10", "cb_7"})
                if (const QWidget& shown = desk.control<QWidget>(button);
                    !shown.isVisible() || shown.height() == 0 || height_in_sight(shown) < shown.height())
                    buttons << QString("%1 shows %2 of %3 px")
                                   .arg(button)
                                   .arg(shown.isVisible() ? height_in_sight(shown) : 0)
                                   .arg(shown.height());
            EXPECT_EQ(buttons, QStringList()) << step;
            EXPECT_EQ(room_kept_empty(*desk.window()), QStringList()) << step;
            EXPECT_EQ(place_in_window(owed).x(), divider) << step;
            if (desk.focused() == "cb_4")
                break;
            desk.press(Qt::Key_Tab);
            if (desk.focused().startsWith("dw_1"))
                desk.press(Qt::Key_Down);
        }
    }
    desk.close();
}

// 财务收款 searching sales, with the cashier's book of receipts taken over by the super user at the desk.
void open_the_cashier_on_sales(Desk& desk) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    desk.click("销售");
}

// Finds by Alt+F, in 财务收款 searching sales, one of `lines` lines owed and `taken` receipts that a search by its unit
// finds alone; its unit, the last tried where none is.
QString find_sale_alone(Desk& desk, int lines, int taken) {
    QString unit;
    for (int offset = 0; offset < 10; ++offset) {
        unit = sqlca
                   .value(R"(select z.fds_fjh from tb_xs_xsdjb x join tb_zl_fczlb z on z.fds_fcbm = x.fds_fcbm
                              where (select count(*) from tb_xs_fksjb f where f.fds_djbh = x.fds_xsdjh) = ?
                                and (select count(*) from tb_cw_skzd r where r.fds_djbh = x.fds_xsdjh) = ?
                              order by x.fds_xsdjh limit 1 offset ?)"_sql(lines, taken, offset))
                   .text();
        if (unit.isEmpty())
            break;
        desk.fill("uo_6", unit);
        desk.press(Qt::Key_F, Qt::AltModifier);
        if (desk.grid("dw_1").row_count() == 1)
            break;
    }
    return unit;
}

// Where 财务收款 is too short for a sale of four lines owed with three or four receipts, as at 1.25, 付款事件's lines
// keep their room first, and 收款记录 shows what is left of its receipts: as the cashier goes by Tab from the search to
// 退款处理, 付款事件's four lines stay in sight, and at 1.25 they and the divider below them stand where they stood,
// where 付款事件 gave its last line to 收款记录 there and the divider moved up.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_lines_owed_keep_their_room_as_the_cashier_tabs_to_the_receipts,
           Engine::sqlite) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    desk.click("销售");
    const DataWindow& owed = desk.grid("dw_2");
    const DataWindow& receipts = desk.grid("dw_5");
    for (const int taken : {3, 4}) {
        // A sale of four lines owed with as many receipts that a search by its unit finds alone.
        const QString unit = find_sale_alone(desk, 4, taken);
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1)
            << "the sample office lacks a sale of four lines with " << taken << " receipts found alone";
        ASSERT_EQ(owed.row_count(), 4) << unit.toStdString();
        ASSERT_EQ(receipts.row_count(), taken) << unit.toStdString();
        const QRect lines = place_in_window(owed);
        const int divider = place_in_window(receipts).y();
        for (int presses = 0; presses <= 12; ++presses) {
            const std::string step = QString("%1 with %2 receipts after %3 Tabs, %4")
                                         .arg(unit)
                                         .arg(taken)
                                         .arg(presses)
                                         .arg(panes_and_cursor(*desk.window()))
                                         .toStdString();
            EXPECT_EQ(std::min(rows_in_sight(owed), 4), 4) << step;
            EXPECT_GE(rows_in_sight(receipts), 1) << step;
            if (desk.focused() == "cb_4")
                break;
            desk.press(Qt::Key_Tab);
        }
        const std::string at_the_receipts = panes_and_cursor(*desk.window()).toStdString();
        EXPECT_EQ(desk.focused(), "cb_4") << at_the_receipts;
        // At 1 there is room for both.
        if (QGuiApplication::primaryScreen()->devicePixelRatio() > 1) {
            EXPECT_EQ(place_in_window(owed), lines) << at_the_receipts;
            EXPECT_EQ(place_in_window(receipts).y(), divider) << at_the_receipts;
        }
    }
    desk.close();
}

// One search of the cashier that finds a deal lays 财务收款 out some fifty times as its lists fill and its panes share
// their room again, and then comes to rest: its panes squeezed one way never have their measures ask for the other.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, one_search_of_the_cashier_lays_out_a_bounded_number_of_times,
           Engine::sqlite) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    const QStringList units = desk.column("dw_1", "tb_zl_fczlb_fds_fjh");
    int searched = 0;
    for (const QString& unit : units) {
        if (units.count(unit) != 1 || searched == 3)
            continue;
        desk.fill("uo_6", unit);
        const LayoutsAsked layouts(1'000'000, desk.window());
        desk.press(Qt::Key_F, Qt::AltModifier);
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval()); });
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << unit.toStdString();
        EXPECT_LE(layouts.of_window, 300)
            << unit.toStdString() << " " << panes_and_cursor(*desk.window()).toStdString();
        ++searched;
    }
    EXPECT_EQ(searched, 3);
    desk.close();
}

// On the gallery's page of 1000 × 600 at scale 1, and on the page that the screen leaves at 1.25, 客户管理 with no
// customer shown gives the lines of 基本信息 the rows that the lists of its lower tabs do not hold, those of the pages
// behind 接待记录 as well as its own, where those kept theirs and so kept the tabs as high as five rows, and at 1.25
// the fields scrolled 354 px beside four rows kept for none. So it does after 相关意向, a dialog that lists the
// customer's intentions as its 意向 page does: that page, not yet shown, asked for the rows that the dialog's list had
// kept, and 接待记录 kept four rows for none again.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_pages_behind_a_tab_keep_no_rows_that_they_do_not_hold,
           Engine::sqlite) {
    if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1)
        give_sheets_a_page({1000, 600});
    sample::Opener opener;
    desk.open("w_kh_gmyxxz", opener.parameter_for("w_kh_gmyxxz"));
    ASSERT_EQ(desk.window_class(), "w_kh_gmyxxz");
    desk.close();
    desk.open("w_kh_khgl");
    desk.run([] {});
    EXPECT_EQ(room_kept_empty(*desk.window()), QStringList()) << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// The salesperson who saves what he has typed reads it where he read it as he typed it, as the list of records opens
// on the row saved: 销售登记's buttons below the sale stand still, so that a click aimed at one as the save ends is not
// taken by another, and 预约登记 keeps the lines of 预约信息 that were in sight, down to 退单日期 and 退单原因.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_record_saved_stands_where_it_was_read, Engine::sqlite) {
    const std::vector<std::pair<std::string, std::function<void()>>> saves{
        {"Ctrl+S", [&] { desk.press(Qt::Key_S, Qt::ControlModifier); }}, {"保存", [&] { desk.click("保存"); }}};
    const auto rest = [&] { desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); }); };
    for (int each = 0; each < int(saves.size()); ++each) {
        const auto& [way, save] = saves[each];
        desk.open("w_xs_xsdj");
        desk.click("新增");
        type_a_sale(desk, QString("买家%1").arg(each), each == 0 ? "1-103" : "1-302", each == 0 ? "按揭" : "分期付款");
        rest();
        const QRect contract = place_in_window(desk.control<QWidget>("cb_7"));
        const QString typed = panes_and_cursor(*desk.window());
        save();
        rest();
        EXPECT_EQ(place_in_window(desk.control<QWidget>("cb_7")), contract)
            << "销售登记 " << way << ": " << typed.toStdString() << " → "
            << panes_and_cursor(*desk.window()).toStdString();
        desk.close();
    }
    for (int each = 0; each < int(saves.size()); ++each) {
        const auto& [way, save] = saves[each];
        desk.open("w_xs_yydj");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khbh", ""}, {"fds_khmc", QString("预约客户%1").arg(each)}});
        desk.fill("dw_2",
                  {{"fds_rgxmbm", "滨江花园认购"}, {"fds_yybh", QString("K%1").arg(each)}, {"fds_xsybm", "王芳"}});
        rest();
        const QWidget& reservation = desk.control<QWidget>("dw_2");
        const int shown = height_in_sight(reservation);
        const QString typed = panes_and_cursor(*desk.window());
        save();
        rest();
        EXPECT_EQ(height_in_sight(reservation), shown)
            << "预约登记 " << way << " of " << reservation.height() << " px: " << typed.toStdString() << " → "
            << panes_and_cursor(*desk.window()).toStdString();
        desk.close();
    }
}

// Each of the window's form areas that shows its bar though every control of its content is in sight whole, and
// every group's frame, whose foot tells where its fields end: the bar then brings nothing more into sight.
QStringList needless_bars(const Window& window) {
    QStringList needless;
    for (const auto* area : window.findChildren<const layout_widgets::ScrollArea*>()) {
        if (!area->isVisible() || !area->verticalScrollBar()->isVisible() || !area->widget())
            continue;
        const QWidget& content = *area->widget();
        const QRect sight(QPoint(0, area->verticalScrollBar()->value()), area->viewport()->size());
        bool all_in_sight = true;
        for (const QWidget* each : content.findChildren<const QWidget*>()) {
            if (!each->isVisibleTo(&content))
                continue;
            const QRect place(each->mapTo(&content, QPoint()), each->size());
            if (const auto* form = dynamic_cast<const layout_widgets::PaintsFields*>(each)) {
                for (const QRect& field : form->painted_fields())
                    all_in_sight = all_in_sight && sight.contains(field.translated(place.topLeft()));
                continue;
            }
            const QList<QWidget*> within = each->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            if (qobject_cast<const QGroupBox*>(each) ||
                std::ranges::none_of(within, [&](const QWidget* inner) { return inner->isVisibleTo(&content); }))
                all_in_sight = all_in_sight && sight.contains(place);
        }
        if (all_in_sight)
            needless << QString("%1's fields show a bar of %2 px with all in sight (%3 of %4 px)")
                            .arg(content.findChild<const DataWindow*>()
                                     ? content.findChild<const DataWindow*>()->objectName()
                                     : content.objectName())
                            .arg(area->verticalScrollBar()->maximum())
                            .arg(area->viewport()->height())
                            .arg(content.height());
    }
    return needless;
}

// A form's own bar stands beside its fields only where it brings more of them into sight: in every window of the
// menus as it opens, and in 客户管理 on the gallery's page of 1000 × 600 at scale 1, whose 基本信息 then has all of
// its lines in sight.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_form_shows_its_bar_only_where_it_scrolls, Engine::sqlite) {
    on_each_item([&](const MenuItem& item, Window& window) {
        EXPECT_EQ(needless_bars(window), QStringList())
            << item.window.toStdString() << " " << panes_and_cursor(window).toStdString();
    });
    if (QGuiApplication::primaryScreen()->devicePixelRatio() == 1)
        give_sheets_a_page({1000, 600});
    desk.open("w_kh_khgl");
    desk.run([] {});
    EXPECT_EQ(needless_bars(*desk.window()), QStringList()) << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// Whether the field `column` of the form's current record stands whole in the sight of the form's own area.
bool in_sight_of_its_area(const DataWindow& form, const QString& column) {
    const QAbstractScrollArea* area = scrolled_in(form);
    const QRect cell = form.cell_rect(form.current(), column);
    return !area || area->viewport()->rect().contains(QRect(form.mapTo(area->viewport(), cell.topLeft()), cell.size()));
}

// The lines of 预约信息 out of the sight of its form's own area, each by the label of its first field.
QStringList reservation_lines_out_of_sight(const DataWindow& reservation) {
    QStringList hidden;
    for (const char* first : {"fds_rgxmbm", "fdd_yyrq", "fdd_xfrq", "fdd_jzrq", "fdn_yjje", "fdd_thrq"})
        if (!in_sight_of_its_area(reservation, first))
            hidden << reservation.definition().column(QString(first))->label;
    return hidden;
}

// A reservation typed with the cursor left in 认购编号, on the top line of 预约信息, and saved by Ctrl+S: as the list
// of records opens above on the row saved and takes the keyboard, every line of 预约信息 stays in sight, down to
// 退单日期, where the cursor, brought back into sight as it left, took the lines at the foot out of it.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_reservation_saved_from_its_top_line_keeps_its_lines_in_sight,
           Engine::sqlite) {
    desk.open("w_xs_yydj");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khbh", ""}, {"fds_khmc", "顶行客户"}});
    desk.fill("dw_2", {{"fds_rgxmbm", "滨江花园认购"}, {"fds_yybh", "T1"}, {"fds_xsybm", "王芳"}});
    desk.select("dw_2", 1, "fds_yybh");
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    ASSERT_EQ(desk.focused(), "dw_2.fds_yybh");
    const DataWindow& reservation = desk.grid("dw_2");
    const QString typed = panes_and_cursor(*desk.window());
    ASSERT_EQ(reservation_lines_out_of_sight(reservation), QStringList()) << typed.toStdString();
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    EXPECT_EQ(reservation_lines_out_of_sight(reservation), QStringList())
        << typed.toStdString() << " → " << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// A salesperson who has chosen 付款方式 for a new sale and goes on by Tab to 按揭成数 beside it has the fields scroll
// no further than brings the line below into sight: the buyer's second line, 联系电话, stays in sight, where the
// magnifier beside his two lines left no stop between them and the fields went on past both.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_line_below_comes_into_sight_with_no_line_more, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.click("新增");
    type_a_sale(desk, "一行买家", "1-103", "按揭");
    desk.press(Qt::Key_Tab);
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    ASSERT_EQ(desk.focused(), "dw_3.fdn_ajcs");
    const DataWindow& sale = desk.grid("dw_3");
    EXPECT_TRUE(in_sight_of_its_area(sale, "fdn_ajcs") && in_sight_of_its_area(sale, "fdn_dknx"))
        << panes_and_cursor(*desk.window()).toStdString();
    EXPECT_TRUE(in_sight_of_its_area(desk.grid("dw_2"), "fds_lxdh")) << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
}

// In 财务收款 with 销售 chosen, finds by its unit alone the first sale of four lines owed with `receipts` receipts.
void find_sale_of_four_lines(Desk& desk, int receipts) {
    const QString unit = sqlca
                             .value(R"(select z.fds_fjh from tb_xs_xsdjb x join tb_zl_fczlb z on z.fds_fcbm = x.fds_fcbm
                                  where (select count(*) from tb_xs_fksjb f where f.fds_djbh = x.fds_xsdjh) = 4
                                    and (select count(*) from tb_cw_skzd r where r.fds_djbh = x.fds_xsdjh) = ?
                                    and (select count(*) from tb_xs_xsdjb y where y.fds_fcbm in
                                         (select w.fds_fcbm from tb_zl_fczlb w where w.fds_fjh = z.fds_fjh)) = 1
                                  order by x.fds_xsdjh limit 1)"_sql(receipts))
                             .text();
    ASSERT_FALSE(unit.isEmpty()) << "the sample office lacks a sale of four lines with " << receipts << " receipts";
    desk.fill("uo_6", unit);
    desk.press(Qt::Key_F, Qt::AltModifier);
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << unit.toStdString();
    ASSERT_EQ(desk.grid("dw_5").row_count(), receipts) << unit.toStdString();
}

// 财务收款 with three receipts of a sale, then a fourth taken, then one of them refunded: 收款记录 shows whole rows at
// each, the newest receipt among them, and no blank below a row scrolled out of sight.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_receipts_show_whole_rows_through_a_receipt_and_a_refund,
           Engine::sqlite) {
    sqlca.execute("update tb_cw_sjglb set fds_lyr = ?"_sql(super_user_code));
    desk.open("w_cw_cwsk");
    desk.click("销售");
    ASSERT_NO_FATAL_FAILURE(find_sale_of_four_lines(desk, 3));
    const DataWindow& receipts = desk.grid("dw_5");
    const auto settled = [&] { desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); }); };
    EXPECT_EQ(rows_not_whole(receipts), QStringList()) << "found, " << panes_and_cursor(*desk.window()).toStdString();
    desk.double_click("dw_2", first_line_owing(desk.grid("dw_2")), "fdn_sqje");
    ASSERT_NO_FATAL_FAILURE(take_receipt(desk, "a fourth receipt"));
    settled();
    ASSERT_EQ(receipts.row_count(), 4);
    EXPECT_EQ(rows_not_whole(receipts), QStringList())
        << "after a receipt, " << panes_and_cursor(*desk.window()).toStdString();
    desk.select("dw_5", 1);
    desk.click("退款处理");
    ASSERT_EQ(desk.window_class(), "w_cw_tklr");
    desk.fill("uo_2", f_getsysdate().toString(Qt::ISODate));
    desk.click("确定");
    ASSERT_EQ(desk.window_class(), "w_cw_cwsk");
    settled();
    EXPECT_EQ(rows_not_whole(receipts), QStringList())
        << receipts.row_count() << " after a refund, current " << receipts.current().number() << " top "
        << table_of(receipts)->line_at(0) << " " << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// 财务收款 with every deal found, or one deal of two lines owed and no receipt found alone: as the cashier goes by Tab
// from the search through the list of deals and on, the lists stand where they stood, the deals not growing as the
// cursor passes through them to spring back as it leaves, nor 付款事件 giving its blank rows to 收款记录 as the cursor
// comes to the one deal, which moved 收款记录 120 px up at 1.25.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashiers_lists_stand_as_tab_goes_through_them, Engine::sqlite) {
    for (const bool alone : {false, true}) {
        open_the_cashier_on_sales(desk);
        if (alone) {
            const QString unit = find_sale_alone(desk, 2, 0);
            ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << "the sample office lacks a sale of two lines found alone";
            ASSERT_EQ(desk.grid("dw_2").row_count(), 2) << unit.toStdString();
        } else {
            desk.press(Qt::Key_F, Qt::AltModifier);
            ASSERT_GT(desk.grid("dw_1").row_count(), 5);
        }
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
        const auto places = [&] {
            QStringList at;
            for (const char* list : {"dw_1", "dw_2", "dw_5"}) {
                const QRect place = place_in_window(desk.grid(list));
                at << QString("%1 %2+%3 (%4)")
                          .arg(list)
                          .arg(place.y())
                          .arg(place.height())
                          .arg(desk.grid(list).row_count());
            }
            return at.join(", ");
        };
        const QString found = places();
        bool through_deals = false;
        for (int presses = 0; presses <= 16 && !(through_deals && !desk.focused().startsWith("dw_1")); ++presses) {
            desk.press(Qt::Key_Tab);
            through_deals = through_deals || desk.focused().startsWith("dw_1");
            EXPECT_EQ(places(), found) << "on " << desk.focused().toStdString() << ", "
                                       << panes_and_cursor(*desk.window()).toStdString();
        }
        EXPECT_TRUE(through_deals);
        desk.close();
    }
}

} // namespace

// The divider between 相关交易 and 付款事件 stands as the cashier goes from deal to deal, whose schedules ask for more
// room across or less, and through a receipt and another search, where it followed what each schedule held and moved
// back and forth under his pointer from one deal to the next. At 1.25, where 相关交易 gives up its room, it stands
// where the window put it; at 1, where both keep their columns whole, it moves only to show a schedule wider than any
// before, and so stands as he goes through the deals again.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_divider_beside_the_related_deals_stands_from_deal_to_deal,
           Engine::sqlite) {
    const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    open_the_cashier_on_sales(desk);
    desk.click("查找");
    const DataWindow& owed = desk.grid("dw_2");
    const auto divider = [&] {
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
        return place_in_window(owed).x();
    };
    int stood = divider(), owing = 0;
    // The first deals, of one line owed, two and four, twice over.
    std::set<int> lines;
    const int deals = std::min(desk.grid("dw_1").row_count(), 12);
    for (const bool again : {false, true})
        for (int row = 1; row <= deals; ++row) {
            desk.select("dw_1", row);
            lines.insert(owed.row_count());
            owing = owing > 0 || first_line_owing(owed) == 0 ? owing : row;
            const int now = divider();
            const std::string step = QString("deal %1 of %2 lines%3, %4")
                                         .arg(row)
                                         .arg(owed.row_count())
                                         .arg(again ? " again" : "")
                                         .arg(panes_and_cursor(*desk.window()))
                                         .toStdString();
            if (scaled || again)
                EXPECT_EQ(now, stood) << step;
            else
                EXPECT_LE(now, stood) << step;
            stood = now;
        }
    EXPECT_GE(lines.size(), 2u) << "the sample office lacks deals of other schedules";
    ASSERT_GT(owing, 0) << "none of the first deals owes";
    desk.select("dw_1", owing);
    desk.double_click("dw_2", first_line_owing(owed), "fdn_sqje");
    ASSERT_NO_FATAL_FAILURE(take_receipt(desk, "a receipt"));
    EXPECT_EQ(divider(), stood) << "after a receipt, " << panes_and_cursor(*desk.window()).toStdString();
    desk.click("查找");
    EXPECT_EQ(divider(), stood) << "searched again, " << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// Tab along the search above the list of 销售登记 and of 预约登记, from 项目 on to 查找, moves nothing: the search is
// where the window put the keyboard, and the list below it stands as it stood, where at the first Tab it took the
// room of five rows that it did not hold (at 1) or gave up three of those that it kept (at 1.25), and the form below it
// moved with it.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, tab_along_a_search_moves_no_pane, Engine::sqlite) {
    for (const auto& [window, records] : {std::pair{"w_xs_xsdj", "dw_1"}, {"w_xs_yydj", "dw_6"}}) {
        desk.open(window);
        const DataWindow& list = desk.grid(records);
        const auto foot = [&] {
            desk.run([] {});
            return place_in_window(list).bottom();
        };
        const int stood = foot();
        for (int presses = 1; presses <= 10 && desk.focused() != "cb_3"; ++presses) {
            desk.press(Qt::Key_Tab);
            EXPECT_EQ(foot(), stood) << window << " after " << presses << " Tabs, "
                                     << panes_and_cursor(*desk.window()).toStdString();
        }
        EXPECT_EQ(desk.focused(), "cb_3") << window;
        desk.close();
    }
}

// The cashier who finds a sale with a few receipts and goes on by Tab from what it owes to 退款处理 below them sees
// the panes stand: the receipt is in sight, and 退款处理 with it, where 付款事件 gave the lines that it does not hold
// to 收款记录, which then kept them blank (68 302 197 → 68 139 360 at 1, 68 235 114 → 68 139 210 at 1.25).
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_panes_stand_as_the_cashier_tabs_on_to_the_refunds,
           Engine::sqlite) {
    open_the_cashier_on_sales(desk);
    // A sale of two lines owed with a receipt that a search by its unit finds alone.
    const QString unit = find_sale_alone(desk, 2, 1);
    const DataWindow& receipts = desk.grid("dw_5");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << "the sample office lacks a sale of two lines with a receipt";
    ASSERT_EQ(receipts.row_count(), 1) << unit.toStdString();
    for (int presses = 0; presses < 16 && desk.focused() != "cb_6"; ++presses)
        desk.press(Qt::Key_Tab);
    ASSERT_EQ(desk.focused(), "cb_6") << panes_and_cursor(*desk.window()).toStdString();
    const auto panes = [&] {
        desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
        return panes_and_cursor(*desk.window()).section(", panes ", 1);
    };
    const QString stood = panes();
    desk.press(Qt::Key_Tab);
    ASSERT_EQ(desk.focused(), "cb_4");
    EXPECT_EQ(panes(), stood) << unit.toStdString();
    EXPECT_GE(rows_in_sight(receipts), 1) << panes_and_cursor(*desk.window()).toStdString();
    EXPECT_EQ(room_kept_empty(*desk.window()), QStringList()) << panes_and_cursor(*desk.window()).toStdString();
    desk.close();
}

// 房源检索 on a page too short for its wishes and five rows of the units found below them, as at 1.25, shows 待售房源
// in whole rows, the part of a row left over going to the wishes, which hold no list, where it showed 4.6 rows (114
// px for rows of 25) with the fifth cut.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_units_for_sale_show_whole_rows, Engine::sqlite) {
    sample::Opener opener;
    desk.open("w_xs_fyjs", opener.parameter_for("w_xs_fyjs"));
    ASSERT_EQ(desk.window_class(), "w_xs_fyjs");
    desk.click("查找");
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    const DataWindow& units = desk.grid("dw_1");
    ASSERT_GT(units.row_count(), 5);
    // Where it shows five rows or more, the page is not short for them.
    if (rows_in_sight(units) < 5) {
        EXPECT_EQ(rows_not_whole(units), QStringList()) << panes_and_cursor(*desk.window()).toStdString();
        EXPECT_GE(rows_in_sight(units), 1);
    }
    desk.close();
}

// The salesperson who picks in 销售登记's sales found a sale whose schedule holds four lines reads whole rows of the
// sales, where at 1.25 the sales showed five rows and 7 px of a sixth: the part of a row that the
// schedule would cut went to the sales, taken for a list whose rows are all in sight though it holds more.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_sale_picked_leaves_no_row_of_the_sales_cut, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.click("查找");
    const DataWindow& sales = desk.grid("dw_1");
    const DataWindow& schedule = desk.grid("dw_5");
    ASSERT_GT(sales.row_count(), 5);
    int row = 1;
    for (desk.select("dw_1", row); schedule.row_count() != 4 && row < sales.row_count();)
        desk.select("dw_1", ++row);
    ASSERT_EQ(schedule.row_count(), 4) << "the sample office lacks a sale of four lines";
    desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); });
    const std::string panes = panes_and_cursor(*desk.window()).toStdString();
    EXPECT_EQ(rows_not_whole(sales), QStringList()) << "row " << row << ": " << panes;
    EXPECT_GE(rows_in_sight(sales), 1) << panes;
    desk.close();
}

// The salesperson who searches 销售登记, 预约登记 or 按揭办理, and the cashier who searches 财务收款, by a click on
// 查找 or by Alt+F, and goes down what was found by ↓ works in that list: it shows five whole rows of it and its
// current row, the part below yielding, where at 1.25 按揭办理 kept three rows of its sales and 财务收款 two of its
// deals once one of four lines owed was current. Gone on by Tab into the lines of a sale or a deal of four, he works in
// those: all four come into sight, the list found yielding in turn.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, a_list_searched_shows_five_whole_rows_as_it_is_gone_down,
           Engine::sqlite) {
    struct Searched {
        const char* window;
        const char* records;
        const char* lines;
    };
    for (const auto& [window, records, lines] : {Searched{"w_xs_xsdj", "dw_1", "dw_5"},
                                                 {"w_xs_yydj", "dw_6", ""},
                                                 {"w_kh_ajbl", "dw_1", ""},
                                                 {"w_cw_cwsk", "dw_1", "dw_2"}})
        for (const bool by_click : {true, false}) {
            if (QString(window) == "w_cw_cwsk")
                open_the_cashier_on_sales(desk);
            else
                desk.open(window);
            const DataWindow& list = desk.grid(records);
            const auto settled = [&] { desk.run([] { QTest::qWait(2 * QApplication::doubleClickInterval() + 100); }); };
            const auto step = [&](const QString& where) {
                return QString("%1 %2 %3: %4")
                    .arg(window, by_click ? "查找" : "Alt+F", where, panes_and_cursor(*desk.window()))
                    .toStdString();
            };
            // Five whole rows, the current one among them. At 1 the page has room for every pane, and the deals keep
            // four, the share of 财务收款's room that they are laid out with.
            const bool shared =
                QGuiApplication::primaryScreen()->devicePixelRatio() == 1 && QString(window) == "w_cw_cwsk";
            const auto expect_five_rows = [&](const QString& where) {
                EXPECT_GE(rows_in_sight(list), shared ? 4 : 5) << step(where);
                EXPECT_TRUE(current_row_in_sight(list)) << step(where);
            };
            if (by_click)
                desk.click("查找");
            else
                desk.press(Qt::Key_F, Qt::AltModifier);
            settled();
            ASSERT_GT(list.row_count(), 5) << window;
            EXPECT_EQ(desk.focused(), "cb_3") << window;
            expect_five_rows("found");
            for (int presses = 0; presses < 8 && !desk.focused().startsWith(records); ++presses)
                desk.press(Qt::Key_Tab);
            ASSERT_TRUE(desk.focused().startsWith(records)) << window << " " << desk.focused().toStdString();
            const DataWindow* owed = *lines ? &desk.grid(lines) : nullptr;
            for (int row = 1; row <= 6 || (owed && owed->row_count() != 4 && row <= 30); ++row) {
                desk.press(Qt::Key_Down);
                desk.run([] {});
                expect_five_rows(QString("↓ %1").arg(row));
            }
            if (owed) {
                ASSERT_EQ(owed->row_count(), 4) << window << ": the sample office lacks a deal of four lines";
                for (int presses = 0; presses < 40 && !desk.focused().startsWith(lines); ++presses)
                    desk.press(Qt::Key_Tab);
                settled();
                EXPECT_TRUE(desk.focused().startsWith(lines)) << step("Tab");
                EXPECT_GE(rows_in_sight(*owed), 4) << step("Tab into the lines");
            }
            desk.close();
        }
}

// The cashier who goes down the deals found by ↓ works in them: they stand, five rows of them at 1.25, and what each
// deal owes and has paid below them stands once a deal of the most lines and receipts has come, as he goes back up and
// down again, where at 1.25 付款事件 and 收款记录 traded 21 px from deal to deal and the deals kept three rows or two
// as each came.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, the_cashiers_lists_stand_as_the_deals_are_gone_down,
           Engine::sqlite) {
    const bool scaled = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    open_the_cashier_on_sales(desk);
    desk.press(Qt::Key_F, Qt::AltModifier);
    const DataWindow& deals = desk.grid("dw_1");
    ASSERT_GT(deals.row_count(), 12);
    for (int presses = 0; presses < 8 && !desk.focused().startsWith("dw_1"); ++presses)
        desk.press(Qt::Key_Tab);
    ASSERT_TRUE(desk.focused().startsWith("dw_1")) << desk.focused().toStdString();
    const auto places = [&] {
        desk.run([] {});
        QStringList at;
        for (const char* list : {"dw_1", "dw_2", "dw_5"}) {
            const QRect place = place_in_window(desk.grid(list));
            at << QString("%1 %2+%3").arg(list).arg(place.y()).arg(place.height());
        }
        return at.join(", ");
    };
    // Down twelve deals, back up and down again: at 1.25 the first way down shows the fullest of them.
    std::set<int> lines;
    QString stood = places();
    const Qt::Key ways[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down};
    for (int way = 0; way < 3; ++way)
        for (int row = 1; row <= 12; ++row) {
            desk.press(ways[way]);
            lines.insert(desk.grid("dw_2").row_count());
            const QString now = places();
            EXPECT_EQ(now.section(", ", 0, 0), stood.section(", ", 0, 0)) << "deals, way " << way + 1;
            const std::string step = QString("way %1, deal %2 of %3 lines and %4 receipts, %5")
                                         .arg(way + 1)
                                         .arg(deals.current_row())
                                         .arg(desk.grid("dw_2").row_count())
                                         .arg(desk.grid("dw_5").row_count())
                                         .arg(panes_and_cursor(*desk.window()))
                                         .toStdString();
            if (way > 0) {
                EXPECT_EQ(now, stood) << step;
            }
            stood = now;
            // At 1 the page has room for every pane, and the deals keep four, their share of it.
            EXPECT_GE(rows_in_sight(deals), scaled ? 5 : 4) << step;
            EXPECT_TRUE(current_row_in_sight(deals)) << step;
        }
    EXPECT_TRUE(lines.contains(1) && lines.contains(4)) << "the sample office lacks deals of one line and of four";
    desk.close();
}

// The salesperson who searches 销售登记 or 预约登记, goes down to a record and round the window by Tab, through the
// form below and the search above, sees that record in the list wherever it shows a row, and comes back into the list
// with the rows that it showed as he first came into it, where at 1.25 it came back with one row (销售登记) or two
// (预约登记) of those found, the form keeping its room, and, back from folded behind the form, showed its top rows
// without the record that the form was about.
DB_TEST_IN(FrameOnSmallScreen, FrameOnSmallScreen, tab_round_a_window_comes_back_to_the_rows_found, Engine::sqlite) {
    for (const auto& [window, records] : {std::pair{"w_xs_xsdj", "dw_1"}, {"w_xs_yydj", "dw_6"}})
        for (const bool by_click : {false, true}) {
            desk.open(window);
            desk.click("查找");
            const DataWindow& list = desk.grid(records);
            const auto rows = [&] {
                desk.run([] {});
                return rows_in_sight(list);
            };
            int presses = 0;
            if (by_click)
                desk.select(records, 1);
            for (; presses < 10 && !desk.focused().startsWith(records); ++presses)
                desk.press(Qt::Key_Tab);
            ASSERT_TRUE(desk.focused().startsWith(records)) << window;
            // Down to the seventh record, whose form is below: the list shows it wherever it shows a row as Tab goes
            // round.
            for (int row = 1; row < 7; ++row)
                desk.press(Qt::Key_Down);
            const int first = rows();
            EXPECT_GE(first, 5) << window;
            bool went_round = false;
            for (presses = 0; presses < 60 && !(went_round && desk.focused().startsWith(records)); ++presses) {
                desk.press(Qt::Key_Tab);
                went_round = went_round || !desk.focused().startsWith(records);
                // The rows in sight, first and last, more than half of each.
                std::pair<int, int> shown{0, 0};
                desk.run([&] {
                    const GridTable& table = *table_of(list);
                    const int height = height_in_sight(*table.cells()), line = table.line_height();
                    if (height >= line)
                        shown = {table.row_on(table.line_at(0)).number(),
                                 table.row_on(table.line_at(height / line * line - 1)).number()};
                });
                EXPECT_TRUE(shown.first == 0 || (shown.first <= 7 && 7 <= shown.second))
                    << shown.first << " to " << shown.second << " " << window << (by_click ? " clicked" : "") << " on "
                    << desk.focused().toStdString() << ", " << panes_and_cursor(*desk.window()).toStdString();
            }
            ASSERT_TRUE(desk.focused().startsWith(records)) << window << " after going round";
            EXPECT_EQ(rows(), first) << window << ", " << panes_and_cursor(*desk.window()).toStdString();
            desk.close();
        }
}
