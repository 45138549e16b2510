#include "framework/pictures.h"

#include "platform/runtime/pictures.h"
#include "platform/runtime/window.h"

uo_picture::uo_picture(const QString& picturename, QSize size) {
    setPixmap(::picture(picturename, size));
    setFixedSize(size);
}

uo_cmd_help::uo_cmd_help() : uo_cmd_pic("帮助(&H)", "help.gif", [this] { Window::of(this)->trigger("ue_help"); }) {}
