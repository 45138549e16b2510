#include "system/graphs/u_color_selection.h"

#include "controls/inputs/edits.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

void ColourPatch::set_colour(int colour) {
    colour_ = colour;
    update();
}

void ColourPatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look::faint_text);
    painter.setBrush(colour_of(colour_));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void ColourPatch::mouseDoubleClickEvent(QMouseEvent*) {
    if (on_double_click)
        guarded(on_double_click);
}

u_color_selection::u_color_selection() : preview_(named("rr_1", new ColourPatch)) {
    for (int i = 0; const QString name : {"red", "green", "blue"}) {
        Component& component = components_[i++];
        component = {named("sle_" + name, new uo_xp_textbox), named("hsb_" + name, new QScrollBar(Qt::Horizontal))};
        component.edit->fit_characters(4);
        component.edit->of_autoselect(true);
        component.edit->ue_modified = [this, &component] { take_typed(component); };
        component.bar->setRange(0, 255);
        component.bar->setSingleStep(10);
        component.bar->setPageStep(50);
        component.bar->setMinimumWidth(180);
        component.bar->setFocusPolicy(Qt::StrongFocus);
        when(component.bar, &QScrollBar::actionTriggered, [this, bar = component.bar] {
            bar->setValue(bar->sliderPosition());
            announce();
        });
    }
    preview_->setMinimumHeight(36);
    const auto& [red, green, blue] = components_;
    Column{preview_, Row{"红：", red.edit, Grow{red.bar}}, Row{"绿：", green.edit, Grow{green.bar}},
           Row{"蓝：", blue.edit, Grow{blue.bar}}}
        .fill(this);
    show_colour();
}

void u_color_selection::uf_set_rgb(int al_rgb) {
    for (const Component& component : components_) {
        component.bar->setValue(al_rgb & 0xff);
        al_rgb >>= 8;
    }
    show_colour();
}

int u_color_selection::uf_get_rgb() const {
    const auto& [red, green, blue] = components_;
    return red.bar->value() | green.bar->value() << 8 | blue.bar->value() << 16;
}

void u_color_selection::take_typed(const Component& component) {
    bool numeric = false;
    const int typed = component.edit->text().toInt(&numeric);
    if (!numeric || typed < 0 || typed > 255) {
        QApplication::beep();
        return show_colour();
    }
    component.bar->setValue(typed);
    announce();
}

void u_color_selection::show_colour() {
    for (const Component& component : components_)
        component.edit->setText(QString::number(component.bar->value()));
    preview_->set_colour(uf_get_rgb());
}

void u_color_selection::announce() {
    show_colour();
    if (color_changed)
        color_changed();
}
