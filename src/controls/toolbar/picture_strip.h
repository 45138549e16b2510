#pragma once

#include <QLabel>

#include "platform/runtime/pictures.h"

// A pale strip that shows one picture and does nothing else.
class uo_toolbar : public QLabel {
public:
    explicit uo_toolbar(QWidget* parent = nullptr) : QLabel(parent) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(241, 252, 254));
        setPalette(colours);
        setAutoFillBackground(true);
        setMargin(4);
        setPixmap(::picture("new.gif", {65, 17}));
    }
};
