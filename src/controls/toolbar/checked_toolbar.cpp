#include "controls/toolbar/checked_toolbar.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

#include "functions/rights.h"
#include "functions/tagged_rights.h"
#include "platform/runtime/look.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/pictures.h"

namespace {

// A disabled button shows the office's "save-disabled.gif" for "save.gif", if there is one.
void show_state(u_toolbutton& button) {
    const QString standard = button.tool().picture;
    const auto dot = standard.lastIndexOf('.');
    const QString greyed = QString(standard).insert(dot < 0 ? standard.size() : dot, "-disabled");
    button.set_picture(button.isEnabled() || picture_file(greyed).isEmpty() ? standard : greyed);
}

} // namespace

u_toolbar_cb::u_toolbar_cb(QWidget* parent, std::initializer_list<Tool> tools) : u_toolbar(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->setContentsMargins(3, 3, 3, 3);
    for (const Tool& tool : tools)
        add(tool);
}

void u_toolbar_cb::adopt(u_toolbutton* button) {
    button->setAccessibleName(button->text());
    button->setText({});
    button->lift_right();
    button->installEventFilter(this);
    show_state(*button);
    button->on_click = [this, key = button->tool().key, own_action = button->on_click] {
        if (!key.isEmpty() && !click_permitted())
            return message(no_right_text);
        if (!key.isEmpty() && ue_buttonclicked)
            ue_buttonclicked(key);
        own_action();
    };
}

bool u_toolbar_cb::click_permitted() {
    ib_czyqx = ib_czyqx && has_tagged_right(tag);
    return ib_czyqx;
}

bool u_toolbar_cb::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        show_state(*static_cast<u_toolbutton*>(watched));
    return false;
}

void u_toolbar_cb::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(look::line);
    painter.setBrush(QColor(235, 245, 252));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
