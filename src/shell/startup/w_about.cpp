#include "framework/sheet.h"
#include "shell/scenery.h"

#include <QLabel>

// The product's name and version.
class w_about final : public wroot_response {
public:
    w_about() : wroot_response({.title = "关于版本信息...", .size = {440, 0}}) {
        auto* banner = new Scenery({}, {.height = 0.42});
        banner->setMinimumHeight(170);
        Column{named("st_5", Scenery::caption(sappname, 22, {.white = true, .bold = true})),
               named("st_1", Scenery::caption("版本 5.0", 14)), stretch}
            .fill(banner, 22);
        lay_out(Column{banner, "桌面版，可单机使用，也可多台电脑共用一个数据库。",
                       "本程序使用 Qt 等开源软件，它们各依其许可证发布。",
                       Row{"版权所有，保留一切权利。", stretch, button("cb_5", "退出(&E)", [this] { close(); })}});
    }
};

REGISTER_WINDOW(w_about);
