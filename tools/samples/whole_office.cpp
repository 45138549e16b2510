#include "samples/whole_office.h"

#include "customers/customer/customer.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "samples/records.h"
#include "samples/writing.h"
#include "system/rights/grants.h"

#include <random>

namespace sample {

namespace {

// Shops on the ground floor, flats above.
constexpr int floors = 15, places = 4, units_per_building = floors * places;
constexpr int most_buildings_per_project = 40;

struct Project {
    QString code, subscription_item;
    std::vector<UnitType> flats;
    UnitType shop;
    int base_price = 0;
};

class OfficeMaker {
public:
    void make(int units) {
        sqlca.transaction([&] { add_staff(); });
        const int buildings = (units + units_per_building - 1) / units_per_building;
        const int per_project = std::min((buildings + 1) / 2, most_buildings_per_project);
        for (int first = 0; first < buildings; first += per_project) {
            sqlca.transaction([&] {
                const Project project = open_project(first / per_project);
                for (int built = first; built < std::min(first + per_project, buildings); ++built)
                    build(project, built - first + 1, std::min(units_per_building, units - built * units_per_building));
                add_questionnaire_and_event(project.code, today_.addDays(-30));
            });
        }
    }

private:
    // The standard distributions differ between libraries; the engine's own numbers do not.
    int below(int limit) { return static_cast<int>(dice_() % limit); }
    QString any_of(const QStringList& choices) { return choices[below(static_cast<int>(choices.size()))]; }
    QString entry_of(const QString& dictionary_kind, int entries) {
        return dictionary_kind + zero_padded(1 + below(entries), 3);
    }

    void add_staff() {
        set_up_site();
        const QString manager = add_operator("JL01", "陈建国", rights_under({"01", "02", "03", "05"}),
                                             {{"fds_zwbm", "011003"}, {"fds_ygxb", "男"}});
        add_limits(manager, {{"fdn_xsdj", 0}, {"fdn_djyh", 0}, {"fdn_yhbl", 0}, {"fdn_zjyh", 0}, {"fdn_xszj", 0}});
        // The manager reads every report of the catalogue; the others are given theirs by the office in 用户权限.
        report_grants.grant(manager, sqlca.texts("select fds_bbbm from tb_gy_bbmc order by fds_bbbm"_sql));

        QStringList selling = rights_under({"0201", "0202", "0203", "0204", "0205", "0303", "0505"});
        selling.removeOne("020517");
        selling.removeOne("020520");
        for (const QString name : {"王芳", "刘洋", "赵敏", "孙磊"}) {
            const QString number = "XS" + zero_padded(salespeople_.size() + 1, 2);
            salespeople_ << add_operator(number, name, selling, {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
            add_limits(salespeople_.last(), {{"fdn_djyh", 200}, {"fdn_yhbl", 3}, {"fdn_zjyh", 10000}});
        }

        cashier_ = add_operator("CW01", "李静", rights_under({"04"}), {{"fds_bmbm", "066002"}, {"fds_ygxb", "女"}});
        add_limits(cashier_);
        // The super user holds none, as in an office of his making: the cashier takes the money.
        add_receipt_book(cashier_, 9'000'000);
        // Each sees the business reminder at the start, as new staff and the super user of a new office do.
        sqlca.update("tb_gy_czyb", {{"fdb_ckts", 1}}, {});
    }

    Project open_project(int index) {
        static const QStringList names{"滨江花园", "锦绣华庭", "湖畔雅苑", "翠竹山庄"};
        const int phase = index / static_cast<int>(names.size()) + 1;
        const QString name = names[index % names.size()] + (phase > 1 ? QString("%1期").arg(phase) : "");

        Project project;
        project.code = add_project("XM" + zero_padded(index + 1, 2), name,
                                   {{"fds_ssqy", "城东"}, {"fds_xmdz", QString("滨江大道%1号").arg(88 + 10 * index)}});
        project.subscription_item = add_subscription_item(project.code, name + "认购", 20000, 15);
        project.base_price = 9000 + 600 * (index % 5);
        for (const UnitType& flat : {UnitType{"A户型", 126.48_d, "001005"}, UnitType{"B户型", 88.62_d, "001003"},
                                     UnitType{"C户型", 72.35_d, "001002"}, UnitType{"D户型", 143.2_d, "001006"}})
            project.flats.push_back(add_unit_type(project.code, flat));
        project.shop = add_unit_type(project.code, {"S商铺", 65.8_d, "", property_type::shop});
        add_payment_methods(project.code, property_type::dwelling);
        add_payment_methods(project.code, property_type::shop);
        for (const QString& person : sqlca.texts("select fds_czybm from tb_gy_czyb"_sql))
            grant_project(person, project.code, index == 0);
        return project;
    }

    void build(const Project& project, int number, int units) {
        const QString building = add_building(project.code, number,
                                              {{"fdn_dlcs", QString::number(floors)},
                                               {"fdn_fcts", units},
                                               {"fdd_jgrq", today_.addMonths(9)},
                                               {"fdd_jfrq", today_.addMonths(12)}});
        for (int made = 0; made < units; ++made) {
            const int floor = made / places + 1, place = made % places;
            const int price = floor == 1 ? project.base_price * 2 : project.base_price + 60 * floor + 100 * (place % 2);
            const QString unit =
                add_unit(building, floor == 1 ? project.shop : project.flats[place], {number, floor, place + 1, price},
                         {{"fds_fjcx", QStringList{"东南", "南", "南", "西南"}[place]}});
            market(project, unit);
        }
    }

    void market(const Project& project, const QString& unit) {
        const int luck = below(100);
        if (luck < 60) {
            sell(project, unit);
        } else if (luck < 70) {
            const QDate day = today_.addDays(-below(20));
            reserve(project, receive(project, day), unit, day);
        } else if (luck < 72) {
            refund(seller_.add_sale(receive(project, today_.addDays(-60)), unit, {.day = today_.addDays(-60)}));
        } else if (luck < 85) {
            receive(project, today_.addDays(-below(90)));
        }
    }

    // A new customer, who first came on that day.
    QString receive(const Project& project, QDate day) {
        static const QString surnames = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林罗高郑梁谢宋唐";
        static const QString given[] = {"伟强磊军勇杰涛明超刚平辉鹏华飞", "芳娜敏静丽艳娟霞燕玲婷雪琳慧颖"};
        const int sex = below(2);
        const auto letter = [this](const QString& of) { return of.mid(below(static_cast<int>(of.size())), 1); };
        QString name = letter(surnames);
        if (below(3) > 0)
            name += letter("文晓志建海子嘉思雨振");
        name += letter(given[sex]);

        const QString salesperson = any_of(salespeople_);
        const QString customer = add_customer(project.code, salesperson, name,
                                              {{"fdb_khxb", sex},
                                               {"fdd_csrq", QDate(1960, 1, 1).addDays(below(14000))},
                                               {"fds_khly", entry_of(dictionary::customer_source, 5)},
                                               {"fds_zybm", entry_of(dictionary::occupation, 7)},
                                               {"fds_dq", entry_of(dictionary::region, 4)},
                                               {"fds_zyyt", entry_of(dictionary::motive, 4)},
                                               {"fdd_cjsj", day}});
        add_visit(customer, day, {{"fds_rsfs", below(4) ? visit_mode::in_person : visit_mode::by_telephone}});
        return customer;
    }

    QString reserve(const Project& project, const QString& customer, const QString& unit, QDate day) {
        const QString reservation = add_reservation(customer, project.subscription_item, unit, day);
        collect(reservation);
        return reservation;
    }

    void sell(const Project& project, const QString& unit) {
        Sale sale{.day = today_.addDays(-below(360))};
        const QDate first_visit = sale.day.addDays(-5);
        const QString customer = receive(project, first_visit);
        if (below(5) == 0)
            sale.reservation = reserve(project, customer, unit, first_visit);
        if (below(4) == 0)
            sale.type = any_of({sale_type::booked, sale_type::ordered});
        sale.mode = any_of(
            {purchase_mode::lump_sum, purchase_mode::mortgage, purchase_mode::mortgage, purchase_mode::instalments});
        sale.more = {{"fdb_shbz", sale.type == sale_type::contracted && sale.day < today_.addDays(-30)}};
        collect(seller_.add_sale(customer, unit, sale));
    }

    // Most pay on the day; a few fall behind for good.
    void collect(const QString& deal) {
        for (const Record& line : sqlca.rows(R"(
                 select fdn_ysje, fdd_ysrq, fds_ejfybm from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm
             )"_sql(deal))) {
            if (line["fdd_ysrq"].date() > today_ || below(12) == 0)
                return;
            const QString method =
                line["fds_ejfybm"].text() == fee::mortgage_loan ? "020005" : entry_of(dictionary::settlement_method, 4);
            add_receipt(cashier_, deal, line["fdn_ysje"].number(), {line["fdd_ysrq"].date(), method});
        }
    }

    void refund(const QString& sale) {
        const Record sold = read("select * from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale));
        write("tb_xs_thfjlb", {{"fds_xsdjh", sale},
                               {"fds_lx", change_kind::refund},
                               {"fdd_thfrq", today_.addDays(-below(50))},
                               {"fds_thfyy", "工作调动"},
                               {"fds_pzr", "陈建国"},
                               {"fds_fcbm", sold["fds_fcbm"]},
                               {"fds_xmbm", sold["fds_xmbm"]},
                               {"fdn_tfje", sold["fdn_fcxszj"]},
                               {"fdn_tffj", 0},
                               {"fds_czybm", sold["fds_xsybm"]}});
        // The sale is cancelled now, and its buyer left as the refund entry leaves him.
        settle_customer_state(sold["fds_khbm"].text(), customer_record::cancelled_sale);
    }

    Seller seller_;
    std::mt19937 dice_;
    QDate today_ = f_getsysdate();
    QStringList salespeople_;
    QString cashier_;
};

} // namespace

QStringList make_office(int units) {
    for (const QString table : {"tb_gy_czyb", "tb_gy_xtcsb", "tb_zl_xmb", "tb_zl_fczlb", "tb_kh_khzlb", "tb_cw_skzd"})
        if (sqlca.exists("select 1 from {}"_sql(Sql::table(table))))
            throw Error("the database already holds data, and is left as it is");
    if (units == 0)
        return {};
    OfficeMaker().make(units);
    return {"ADMIN  the super user", "JL01   the sales manager", "XS01   a salesperson (also XS02 to XS04)",
            "CW01   the cashier"};
}

} // namespace sample
