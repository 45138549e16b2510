#include "framework/sheet.h"

#include <QLabel>

// The price history of the unit whose code it is given.
class w_zl_fcjg_ls final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_zl_fcjg_ls(const QString& unit)
        : wroot_sheet(
              {.title = "调价历史", .module = "0103", .picture = "03_01_11.gif", .modal = true, .size = {1320, 440}}) {
        const Value room = sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit));
        DataWindow* history = grid("dw_1", "d_zl_dj_tjls");
        lay_out(Column{named("st_fjh", new QLabel("房间号：" + room.text())), history,
                       Row{stretch, button("cb_2", "退出(&E)", [this] { close_with(""); })}});
        f_setwhere(*history, "fds_fcbm = ?"_sql(unit));
    }
};

REGISTER_WINDOW(w_zl_fcjg_ls);
