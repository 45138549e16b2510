#include "platform/runtime/sheet_pages.h"

#include "platform/runtime/actions.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <vector>

namespace {

// A page asks for no more room than the pages have. Qt restores a page to its normal size when another tab is taken,
// and that size is never less than what its content would like; maximised again, the page would keep it, wider or
// taller than the room.
class Page final : public QMdiSubWindow {
public:
    QSize minimumSizeHint() const override {
        const QSize wanted = QMdiSubWindow::minimumSizeHint();
        return mdiArea() ? wanted.boundedTo(mdiArea()->viewport()->size()) : wanted;
    }

    // Where the keyboard was: kept as it leaves the page, from the control that had it, and as the page goes behind
    // another, from the one that Qt keeps as the page's where there is one still (a form's field puts its editor away
    // as the cursor leaves it, and Qt forgets it then). As the page comes back, Qt gives the keyboard to a control of
    // its own choosing before the page takes it back.
    void keep_cursor(QWidget* control) {
        cursor_.clear();
        for (; control && control != this; control = control->parentWidget())
            cursor_.emplace_back(control);
    }

    // The control that had the keyboard, or else the nearest that holds it and still shows and takes the keyboard: a
    // form that had its field's editor takes the cursor back to that field.
    void take_cursor_back() {
        for (QWidget* control : cursor_) {
            if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
                if (!control->hasFocus())
                    control->setFocus(Qt::ActiveWindowFocusReason);
                return;
            }
        }
    }

protected:
    // As a page goes behind another, Qt moves its cursor on to the next control of the page, which it then takes back
    // as the page comes to the front again. It stays where the operator left it.
    bool focusNextPrevChild(bool next) override { return !isVisible() || QMdiSubWindow::focusNextPrevChild(next); }

    // A page that closes leaves its tab at once, and the page in front takes its place: the program deletes it only
    // once the action that closed it has ended, and that may wait meanwhile in a dialog, as a new login does.
    void closeEvent(QCloseEvent* event) override {
        QMdiSubWindow::closeEvent(event);
        QMdiArea* pages = mdiArea();
        if (!event->isAccepted() || !pages)
            return;
        pages->removeSubWindow(this);
        if (const QList<QMdiSubWindow*> left = pages->subWindowList(QMdiArea::ActivationHistoryOrder);
            !left.isEmpty() && !pages->activeSubWindow())
            pages->setActiveSubWindow(left.back());
    }

private:
    // From the control up to the page.
    std::vector<QPointer<QWidget>> cursor_;
};

} // namespace

SheetPages::SheetPages() {
    setViewMode(QMdiArea::TabbedView);
    setDocumentMode(true);
    setTabsClosable(true);
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setBackground(look::window);
    auto* tabs = findChild<QTabBar*>();
    tabs->setExpanding(false);
    tabs->setElideMode(Qt::ElideNone);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setStyleSheet(QString("QTabBar { background: %1 }"
                                "QTabBar::tab { padding: 5px 12px; border-top: 2px solid transparent;"
                                "               border-right: 1px solid %2 }"
                                "QTabBar::tab:hover { background: %3 }"
                                "QTabBar::tab:selected { background: white; color: %4; border-top-color: %4 }")
                            .arg(look::heading.name(), look::line.name(), look::stripe.name(), look::accent.name()));
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* page) { follow_front(page); });
    // As the keyboard leaves a page, for another page, a box or another window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        for (QWidget* holder = old; holder; holder = holder->parentWidget())
            if (auto* page = dynamic_cast<Page*>(holder); page && page->mdiArea() == this) {
                if (!page->isAncestorOf(now))
                    page->keep_cursor(old);
                return;
            }
    });
}

QMdiSubWindow* SheetPages::add_page(QWidget* content, const QString& title, const QIcon& picture) {
    // A page is laid out once, at the size that it will have: Qt would first give it the size that its sheet
    // asks for, and the tab that comes with it may make the room a line shorter.
    auto* page = new Page;
    // The control that the sheet gave the cursor to as it was made, where it starts: Qt would give the page its first
    // control that takes one.
    const QPointer<QWidget> start = content->focusWidget();
    // Its content shows once the page is maximised: Qt shows a page, then hides it to maximise it and shows it
    // again, and each time every control in it.
    content->hide();
    page->setWidget(content);
    // Its tab comes with its title and picture, and is not laid out again for each.
    page->setWindowTitle(title);
    page->setWindowIcon(picture);
    page->setSystemMenu(nullptr);
    page->resize(viewport()->size());
    addSubWindow(page, Qt::FramelessWindowHint);
    page->resize(viewport()->size());
    content->setAutoFillBackground(true);
    // Nor is the page before it restored to its own size behind it, to be laid out again when it comes back.
    const bool arranged = testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    page->showMaximized();
    content->show();
    setActiveSubWindow(page);
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation, arranged);
    if (start && start->isVisible() && start->focusPolicy() & Qt::TabFocus)
        layout_widgets::stop_at(*start)->setFocus();
    // Shown, the page lays itself out, and a pane that yields may fold over the control that its sheet starts on, as
    // the search of 销售登记 or 预约登记: that pane opens as far as shows the cursor, the others keeping the rest.
    post(content, [content] {
        if (QWidget* cursor = content->focusWidget(); cursor && cursor->isVisible())
            layout_widgets::bring_into_sight(*cursor);
    });
    return page;
}

QMdiSubWindow* SheetPages::add_home(QWidget* content, const QString& title, const QIcon& picture) {
    QMdiSubWindow* page = add_page(content, title, picture);
    auto* tabs = findChild<QTabBar*>();
    for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide})
        tabs->setTabButton(tabs->count() - 1, side, nullptr);
    return page;
}

void SheetPages::follow_front(QMdiSubWindow* page) {
    if (auto* left = dynamic_cast<Page*>(front_.data());
        left && left != page && left->widget() && left->widget()->focusWidget())
        left->keep_cursor(left->widget()->focusWidget());
    front_ = page;
    fill_front();
    if (auto* back = dynamic_cast<Page*>(page))
        back->take_cursor_back();
}

void SheetPages::fill_front() {
    // Qt maximises a page that comes to the front only after a maximised one, and a page that closes is not. The
    // home page fills the room even while the sheets are arranged.
    QMdiSubWindow* page = currentSubWindow();
    if (page && !page->isMaximized() &&
        (page == subWindowList().constFirst() || !testOption(QMdiArea::DontMaximizeSubWindowOnActivation)))
        page->showMaximized();
}
