#include "platform/runtime/tab_layouts.h"

#include "platform/runtime/layout.h"
#include "platform/runtime/window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace layout_widgets {
namespace {

// The frame of a tab widget as it describes itself to the style.
struct TabFrame : QTabWidget {
    using QTabWidget::initStyleOption;
};

// Takes the keys before the control that has the keyboard, as a list would take PageDown for its rows.
class TabsByKeys final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_PageDown && key->key() != Qt::Key_PageUp) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const int by = key->key() == Qt::Key_PageDown ? 1 : -1;
        for (QWidget* holder = control; holder; holder = holder->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(holder); tabs && tabs->count() > 1)
                return turn(*tabs, by, control == tabs->tabBar());
        QTabWidget* tabs = window_tabs(*control);
        return tabs && turn(*tabs, by, false);
    }

private:
    // From a control beside the pages, as the tree of 用户权限 beside its rights, the one row of tabs in sight that
    // stands in no other in its window; none where there are more, which could not be told apart.
    static QTabWidget* window_tabs(const QWidget& control) {
        Window* window = Window::of(&control);
        if (!window)
            return nullptr;
        QTabWidget* found = nullptr;
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (tabs->count() < 2 || !tabs->isVisible() || Window::of(tabs) != window)
                continue;
            const auto within_tabs = [&] {
                for (QWidget* holder = tabs->parentWidget(); holder != window; holder = holder->parentWidget())
                    if (qobject_cast<QTabWidget*>(holder))
                        return true;
                return false;
            };
            if (within_tabs())
                continue;
            if (found)
                return nullptr;
            found = tabs;
        }
        return found;
    }

    // From a control of the page, the cursor goes on to the first stop of the page turned to, as a page opens; on the
    // tabs it stays.
    static bool turn(QTabWidget& tabs, int by, bool on_the_tabs) {
        const int count = tabs.count();
        for (int step = 1; step < count; ++step)
            if (const int page = ((tabs.currentIndex() + by * step) % count + count) % count;
                tabs.isTabEnabled(page) && tabs.isTabVisible(page) && tabs.widget(page)->isEnabled()) {
                tabs.setCurrentIndex(page);
                if (!on_the_tabs)
                    stop_at(tabs)->setFocus(Qt::TabFocusReason);
                return true;
            }
        return false;
    }
};

} // namespace

void turn_tabs_by_keys() {
    static auto* const turning = [] {
        auto* filter = new TabsByKeys(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(turning);
}

TabsBeside::TabsBeside(QTabWidget* tabs, QWidget* beside) : tabs_(tabs), beside_(beside) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(gap);
    above_ = new QHBoxLayout;
    above_->setContentsMargins({});
    above_->addStretch(1);
    above_->addWidget(beside);
    column->addLayout(above_);
    column->addWidget(tabs, 1);
    setSizePolicy(tabs->sizePolicy());
    arrange(true);
}

void TabsBeside::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (side_by_side() != at_corner_) {
        arrange(!at_corner_);
        order_tabs_again(this);
    }
}

bool TabsBeside::side_by_side() const {
    // The tabs' whole line, all of them in sight, and the controls beside them as the tab widget lays them out.
    return tabs_->tabBar()->sizeHint().width() + beside_->sizeHint().width() + 2 * gap <= width();
}

void TabsBeside::arrange(bool side_by_side) {
    at_corner_ = side_by_side;
    if (side_by_side) {
        above_->removeWidget(beside_);
        tabs_->setCornerWidget(beside_);
    } else {
        tabs_->setCornerWidget(nullptr);
        above_->addWidget(beside_);
    }
    beside_->show();
}

QWidget* scrolled_content(QWidget* widget) {
    auto* scroller = dynamic_cast<Scroller*>(widget);
    return scroller ? scroller->content() : nullptr;
}

QSize TabPage::minimumSizeHint() const {
    const QSize least = QWidget::minimumSizeHint();
    return isHidden() ? QSize(0, least.height()) : least;
}

bool TabPage::event(QEvent* event) {
    const bool done = QWidget::event(event);
    // Come forward or gone behind, it has the tab widget ask for its room again: the request of a page that goes
    // behind would go unheard.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        if (QWidget* tabs = parentWidget() ? parentWidget()->parentWidget() : nullptr)
            tabs->updateGeometry();
    return done;
}

bool TabPanes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        if (auto* tabs = qobject_cast<QTabWidget*>(watched); tabs && !tabs->isVisible())
            place(*tabs);
    return false;
}

void TabPanes::place(QTabWidget& tabs) {
    QWidget* pages = tabs.currentWidget() ? tabs.currentWidget()->parentWidget() : nullptr;
    if (!pages)
        return;
    QStyleOptionTabWidgetFrame option;
    (tabs.*&TabFrame::initStyleOption)(&option);
    const QStyle& style = *tabs.style();
    tabs.tabBar()->setGeometry(style.subElementRect(QStyle::SE_TabWidgetTabBar, &option, &tabs));
    pages->setGeometry(style.subElementRect(QStyle::SE_TabWidgetTabContents, &option, &tabs));
}

} // namespace layout_widgets
