#include "journeys/own_records.h"

#include "framework/parameters.h"
#include "functions/server.h"
#include "sales/chart/chart_canvas.h"
#include "shell/frame/modules.h"
#include "system/templates/letters.h"

#include <QMouseEvent>

OwnRecords::OwnRecords() {
    limited = sample::add_operator("XS09", "周明", sample::rights_under({"02", "03", "04"}),
                                   {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    // A sale's title record, settled on a surveyed area a square metre larger, as the settlement window writes it.
    const auto add_title = [](const QString& sale) {
        const Record sold = *sqlca.row("select fds_khbm, fds_fcbm, fds_xmbm, fdn_jzmj, fdn_xsdj from tb_xs_xsdjb "
                                       "where fds_xsdjh = ?"_sql(sale));
        sqlca.insert("tb_kh_cqblb", {{"fds_xsdjh", sale},
                                     {"fds_khbm", sold["fds_khbm"]},
                                     {"fds_fcbm", sold["fds_fcbm"]},
                                     {"fds_xmbm", sold["fds_xmbm"]},
                                     {"fds_blbs", "0"},
                                     {"fdn_htmj", sold["fdn_jzmj"]},
                                     {"fdn_cqmj", sold["fdn_jzmj"].number() + 1},
                                     {"fdn_mjwc", 1},
                                     {"fdn_xsdj", sold["fdn_xsdj"]},
                                     {"fdn_bcje", sold["fdn_xsdj"]},
                                     {"fdn_dsje", 0},
                                     {"fdb_blbs", 0},
                                     {"fdd_bprq", f_getsysdate()},
                                     {"fdd_blrq", f_getsysdate()},
                                     {"fdb_scbs", 0}});
        sqlca.update("tb_zl_fczlb", {{"fdn_cqmj", sold["fdn_jzmj"].number() + 1}},
                     "fds_fcbm = ?"_sql(sold["fds_fcbm"]));
    };
    // 张三 is XS01's buyer, of a contract with a mortgage and a title, of a refund, a unit change and a resale.
    const QString others = add_customer("张三");
    const QString sale = add_sale(others, unit(1));
    add_receipt(sale, 100000);
    sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + "1"},
                                 {"fds_xsdjh", sale},
                                 {"fdd_sqrq", f_getsysdate()},
                                 {"fdd_btrq", f_getsysdate()},
                                 {"fdb_scbs", 0}});
    add_title(sale);
    const char* changes[] = {change_kind::refund, change_kind::unit_change, change_kind::resale};
    for (int i = 0; i < 3; ++i)
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", add_sale(others, unit(3 + i))},
                                      {"fds_lx", QString(changes[i])},
                                      {"fdd_thfrq", f_getsysdate()},
                                      {"fds_xmbm", project},
                                      {"fds_fcbm", unit(3 + i)}});
    // 王五 bought 1-402 of XS01 in a sale whose state is neither live nor cancelled as this program writes them,
    // as an earlier one may have left it: it holds its unit all the same.
    const QString odd = add_sale(add_customer("王五"), unit(8));
    sqlca.update("tb_xs_xsdjb", {{"fds_xszt", "2"}}, "fds_xsdjh = ?"_sql(odd));
    // 李四 is his, of a sale on a loan that was applied for and paid out, and of a title.
    const QString buyer = add_customer("李四", {{"fds_ywy", limited}});
    const QString his = add_sale(buyer, unit(2), {.mode = purchase_mode::mortgage, .more = {{"fds_xsybm", limited}}});
    add_receipt(his, 100000);
    sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", his + "1"},
                                 {"fds_xsdjh", his},
                                 {"fdd_sqrq", f_getsysdate()},
                                 {"fdd_btrq", f_getsysdate()},
                                 {"fdb_scbs", 0}});
    add_title(his);
    // On the floors above, his too: a signed sale on a loan not yet applied for, a sale not signed yet, and a refund,
    // a unit change and a resale.
    const sample::UnitType type{"B户型", 120, "001005", property_type::dwelling, type_b};
    const auto above = [&](int floor, int place) {
        return sample::add_unit(building, type, {.floor = floor, .place = place, .unit_price = 12000});
    };
    const Fields by_him{{"fds_xsybm", limited}};
    add_sale(buyer, above(5, 1), {.mode = purchase_mode::mortgage, .more = by_him});
    add_sale(buyer, above(5, 2), {.type = sale_type::ordered, .more = by_him});
    for (int i = 0; i < 3; ++i) {
        const QString changed = above(6, 1 + i);
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", add_sale(buyer, changed, {.more = by_him})},
                                      {"fds_lx", QString(changes[i])},
                                      {"fdd_thfrq", f_getsysdate()},
                                      {"fds_xmbm", project},
                                      {"fds_fcbm", changed}});
    }
    // 赵六 is nobody's: he bought 1-303 with no salesperson, and has a title.
    add_title(add_sale(add_customer("赵六", {{"fds_ywy", null}}), above(3, 3)));
    // He bought 1-401 of XS01 as well.
    add_sale(buyer, unit(7), {.more = {{"fds_xsybm", salesperson}, {"fds_czybm", salesperson}}});
    // Each has a reservation by his salesperson, paid, and one cancelled, has come to the office and wants 1-302.
    for (const QString& customer : {others, buyer}) {
        add_receipt(add_reservation(customer), 20000);
        add_reservation(customer, "", {{"fds_yyzt", deal_state::cancelled}});
        sample::add_visit(customer, f_getsysdate());
        sqlca.insert("tb_xs_lfyxmxb", {{"fds_bm", customer + unit(6)}, {"fds_khbm", customer}, {"fds_fcbm", unit(6)}});
    }
    // The chart shows whose each unit is.
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm = 'fds_khmc'"_sql);
    // Both are members, entered by the other salesperson, and have paid the fee.
    for (const auto& [member, card] : {std::pair{others, "V001"}, std::pair{buyer, "V002"}}) {
        const QString membership = QString("B00000000") + card[3];
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", membership},
                                     {"fds_khbm", member},
                                     {"fdn_hykh", QString(card)},
                                     {"fdd_rhrq", f_getsysdate()},
                                     {"fds_hyzt", "0"},
                                     {"fdn_rhfy", 500},
                                     {"fds_czybm", salesperson},
                                     {"fdb_scbs", 0}});
        add_receipt(membership, 500);
    }
    // Everyone's birthday falls this month, and the accounting package knows each unit by a code of its own.
    sqlca.execute("update tb_kh_khzlb set fdd_csrq = ?"_sql(f_getsysdate().addYears(-40)));
    sqlca.execute("update tb_zl_fczlb set fds_qtys3 = 'K' || fds_fjh"_sql);
    // What the reports list beside the deals: a price change of 1-102, an advert, an estate nearby, a medium and an
    // event that brought everyone in; and commission on every fee.
    sqlca.insert("tb_zl_jgjlb", {{"fds_djbm", unit(2) + "001"}, {"fds_fcbm", unit(2)}, {"fdn_mjdj", 10000}});
    sqlca.insert("tb_zl_ggxxb",
                 {{"fds_ggbm", project + "01"}, {"fds_ggmc", "开盘广告"}, {"fds_xmbm", project}, {"fdb_scbs", 0}});
    sqlca.insert("tb_fz_lpxxb", {{"fds_lpxxbm", "00000101"}, {"fds_lpmc", "江景苑"}, {"fdb_scbs", 0}});
    sqlca.insert("tb_gg_mtda", {{"fds_mtbm", "00100001"}, {"fds_mtbh", "M01"}, {"fds_mtmc", "晚报"}});
    sqlca.insert("tb_kh_chhdb",
                 {{"fds_hdbm", project + "001"}, {"fds_xmbm", project}, {"fds_hdmc", "开盘活动"}, {"fdb_scbs", 0}});
    sqlca.execute("update tb_kh_khzlb set fds_hdbm = ?"_sql(project + "001"));
    sqlca.execute("update tb_zl_ejfyb set fdb_tcbs = 1, fdn_tcbl = 1"_sql);
    // What both still owe falls due today.
    sqlca.execute("update tb_xs_fksjb set fdd_ysrq = ?"_sql(f_getsysdate()));
    sit_down(limited);
}

QString OwnRecords::shown(const QString& grid) const {
    QStringList texts;
    const DataWindow& list = desk.grid(grid);
    for (const DataRow row : list.rows())
        for (const ColumnDef& column : list.definition().columns)
            texts << row.shown(column.name);
    return texts.join('|');
}

QString OwnRecords::chart() {
    desk.open("w_xs_xkb");
    desk.fill("ddlb_3", "1号楼");
    const auto& canvas = desk.control<ChartCanvas>("dw_1");
    QStringList cells;
    for (int spot = 0; spot < std::ssize(canvas.chart()->cells); ++spot)
        cells << canvas.text_at(spot);
    return cells.join('|');
}

void OwnRecords::choose(const QString& room, const QString& entry) {
    chart();
    auto& canvas = desk.control<ChartCanvas>("dw_1");
    int spot = 0;
    while (!canvas.text_at(spot).startsWith(room + '\n'))
        ++spot;
    desk.run([&canvas, spot] {
        const QPoint at = canvas.rect_of(spot).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas.viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, {});
        QApplication::sendEvent(canvas.viewport(), &press);
    });
    desk.choose(entry);
}

void OwnRecords::refresh() {
    desk.click("刷新");
    if (desk.read_box().contains("项目")) {
        for (const auto* list : desk.window()->findChildren<QComboBox*>())
            if (list->findText("滨江花园") >= 0) {
                desk.fill(list->objectName(), "滨江花园");
                break;
            }
        desk.click("刷新");
    }
}

void OwnRecords::show_what_is_written_as_shown() {
    chart();
    desk.close();
    const QString his_sale =
        sqlca.value("select min(fds_xsdjh) from tb_xs_xsdjb where fds_xsybm = ?"_sql(limited)).text();
    desk.open("w_xs_xsdj");
    desk.click("查找");
    desk.select("dw_1", desk.column("dw_1", "tb_xs_xsdjb_fds_xsdjh").indexOf(his_sale) + 1);
    desk.click("购房合同");
    while (desk.window())
        desk.close();
    desk.open("w_xs_cyrgs", LetterRequest{.form = "006", .project = project, .record = his_sale});
    desk.click("打印");
    while (desk.window())
        desk.close();
    for (const char* table : {"tb_xs_xkb", "tb_xs_htb", "tb_xs_htmb", "tb_gy_tdyz"})
        ASSERT_GT(sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer(), 0) << table;
}

void OwnRecords::grant_every_module() const {
    QStringList groups;
    for (const ModuleMenu& menu : module_menus())
        if (!menu.group.isEmpty())
            groups << menu.group;
    sqlca.execute("delete from tb_gy_power where fds_czybm = ?"_sql(limited));
    for (const QString& right : sample::rights_under(groups))
        sqlca.insert("tb_gy_power",
                     {{"fds_id", limited + right}, {"fds_czybm", limited}, {"fds_mkid", right}, {"fdb_power", 1}});
}
