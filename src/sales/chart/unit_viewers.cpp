#include "customers/customer/customer.h"
#include "framework/sheet.h"
#include "functions/rights.h"

#include <QLabel>

namespace {

// Shows, under the names of its project and building, what a definition holds about the unit that it is opened with,
// which its SELECT names by `unit_column`, and of that what the operator may see.
class UnitViewer : public wroot_sheet {
public:
    using Parameter = QString;

protected:
    UnitViewer(WindowTraits traits, const QString& definition, const QString& unit,
               const Sql& unit_column = "tb_zl_fczlb.fds_fcbm"_sql, const Sql& seen = {})
        : wroot_sheet((traits.modal = true, traits.module = "0203", traits)) {
        DataWindow* view = grid("dw_1", definition);
        auto* place = named("st_mc", new QLabel(place_of(unit)));
        place->setTextFormat(Qt::PlainText);
        lay_out(Column{place, Grow{view}, Row{stretch, button("cb_2", "退出(&E)", [this] { close(); })}});
        f_setwhere(*view, "{} = ?"_sql(unit_column, unit) && seen);
    }

private:
    static QString place_of(const QString& unit) {
        const auto names = sqlca.row(R"(
            select x.fds_xmmc, d.fds_dlmc from tb_zl_fczlb u
            join tb_zl_xmb x on x.fds_xmbm = u.fds_xmbm join tb_zl_dlb d on d.fds_dlbm = u.fds_dlbm where u.fds_fcbm = ?
        )"_sql(unit));
        const auto name = [&](int place) { return names ? (*names)[place].text() : QString(); };
        return "所属项目：" + name(0) + "     所属大楼：" + name(1);
    }
};

} // namespace

// A unit's details.
class w_xs_xkb_fczl final : public UnitViewer {
public:
    explicit w_xs_xkb_fczl(const QString& unit)
        : UnitViewer({.title = "房间资料", .heading = "房产录入", .picture = "03_01_2.gif", .size = {720, 0}},
                     "d_xs_xkb_fczl", unit) {}
};

// A unit's live sale, read from the sale's view.
class w_xs_xkb_xszl final : public UnitViewer {
public:
    explicit w_xs_xkb_xszl(const QString& unit)
        : UnitViewer({.title = "销售资料", .picture = "05_03_6.gif", .size = {760, 0}}, "d_xs_xkb_xszl", unit,
                     "v_xs_xsfc.fds_fcbm"_sql, own_deal_records("v_xs_xsfc.fds_xsdjh"_sql, Memberships::left_out)) {}
};

// The customers who are interested in a unit.
class w_xs_xkb_yxkh final : public UnitViewer {
public:
    explicit w_xs_xkb_yxkh(const QString& unit)
        : UnitViewer({.title = "意向客户", .heading = "房产录入", .picture = "05_03_4.gif", .size = {600, 440}},
                     "d_xs_xkb_yykh", unit, "tb_zl_fczlb.fds_fcbm"_sql, visible_customers()) {}
};

REGISTER_WINDOW(w_xs_xkb_fczl);
REGISTER_WINDOW(w_xs_xkb_xszl);
REGISTER_WINDOW(w_xs_xkb_yxkh);
