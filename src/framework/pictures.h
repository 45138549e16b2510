#pragma once

#include "controls/buttons/button.h"

#include <QLabel>

// A picture by its file name.
class uo_picture : public QLabel {
public:
    explicit uo_picture(const QString& picturename, QSize size = {32, 32});
};

// A picture button; the standard button is one.
using uo_cmd_pic = uo_c_basebutton;

// Shows its window's help.
class uo_cmd_help : public uo_cmd_pic {
public:
    uo_cmd_help();
};
