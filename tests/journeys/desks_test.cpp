// Desks as processes of their own, which race each other or die, through the code that the windows save with.

#include "finance/cashier/receipts.h"
#include "functions/server.h"
#include "journeys/contents.h"
#include "platform/core/text.h"
#include "platform/db/watch.h"
#include "sales/registration/sale_entry.h"
#include "sales/reservations/reservation_entry.h"
#include "support/office/sales_office.h"

#include <QFile>
#include <QRandomGenerator>
#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ManyDesks : public SalesOffice {
protected:
    void TearDown() override { expect_invariants(); }

    void add_units_up_to(int count) {
        sqlca.transaction([&] {
            for (int number = 9; number <= count; ++number)
                sample::add_unit(building, {.area = 100, .code = type_a},
                                 {.floor = 5 + number / 8, .place = 1 + number % 8, .unit_price = 10000});
        });
    }

    // Runs `work` at so many desks, which start together. Returns how many of them were killed.
    int at_desks(int count, const std::function<void(int desk)>& work) {
        sqlca.close(); // no connection survives a fork
        int gate[2];
        EXPECT_EQ(pipe(gate), 0);
        std::vector<pid_t> processes;
        for (int number = 0; number < count; ++number) {
            if (processes.emplace_back(fork()) != 0)
                continue;
            alarm(280);
            close(gate[1]);
            try {
                sqlca.open(address());
                if (char nothing; read(gate[0], &nothing, 1) == 0)
                    work(number);
                sqlca.close();
                _exit(0);
            } catch (const std::exception& error) {
                std::cerr << "desk " << number << ": " << error.what() << std::endl;
                _exit(1);
            }
        }
        close(gate[0]), close(gate[1]);
        int killed = 0;
        for (const pid_t process : processes) {
            int status = -1;
            waitpid(process, &status, 0);
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                ++killed;
            else
                EXPECT_EQ(status, 0);
        }
        sqlca.open(address());
        return killed;
    }

    // Each returns the new key, or throws Refusal.

    QString reserve(const QString& wanted, const QString& buyer) {
        sit_down(salesperson);
        DataStore customer("d_xs_yydj_kh"), reservation("d_xs_yydjb_detail"), intention("d_xs_gmyx_detail"),
            units("d_yydj_yxfjlr");
        ReservationEntry entry(customer, reservation, intention, units);
        entry.start_new();
        customer.current().enter("fds_khmc", buyer);
        intention.current().enter("fds_yxlc", "3-5");
        entry.hold(wanted);
        entry.save();
        return entry.code();
    }

    // To a new buyer, or else to the holder of `reservation`.
    QString sell(const QString& wanted, const QString& buyer, const QString& reservation = {}) {
        sit_down(salesperson);
        DataStore customer("d_xs_xsdj_kh"), sale("d_xs_xsdjb_detail"), schedule("d_xs_fksjb_sheet");
        SaleEntry entry(customer, sale, schedule);
        entry.start_new();
        if (reservation.isEmpty()) {
            customer.current().enter("fds_khmc", buyer);
            entry.ue_fczl(wanted);
        } else {
            entry.take_over(reservation);
        }
        sale.current().enter("fds_fsbm", method(sale_type::ordered, purchase_mode::mortgage));
        entry.save();
        return entry.number();
    }

    // On the next form of the one book that all desks share, for the sale's project or another.
    QString take_money(const QString& sale, const QString& for_project = {}) {
        sit_down(cashier);
        const auto book = book_in_use(bill_type::receipt);
        NewReceipt receipt{
            .deal = {.kind = deal_kind::sale, .key = sale, .project = for_project.isEmpty() ? project : for_project},
            .number = book->next_number,
            .book = book,
            .day = f_getsysdate()};
        for (const QString& line : sqlca.texts("select fds_sjbm from tb_xs_fksjb where fds_djbh = ?"_sql(sale)))
            receipt.lines.push_back({.schedule_line = line, .amount = 500, .settlements = {{.amount = Decimal(500)}}});
        return save_receipt(receipt);
    }

    static int count(const Sql& rows) { return sqlca.value("select count(*) from {}"_sql(rows)).integer(); }
};

DB_TEST_F(ManyDesks, thirty_two_race_to_reserve_sell_and_take_money_on_two_hundred_units) {
    constexpr int desks = 32, units = 200;
    add_units_up_to(units);
    sqlca.execute("update tb_cw_sjglb set fds_jshm = '00009999'"_sql);

    at_desks(desks, [&](int desk) {
        QFile diary(directory() + "/desk" + QString::number(desk));
        diary.open(QFile::WriteOnly);
        // He tries again for as long as there is a point in it. What he is told is checked at the end.
        const auto persist = [&](const std::function<QString()>& save, const std::function<bool()>& worth_it) {
            for (int tries = 1;; ++tries) {
                try {
                    const QString key = save();
                    diary.write(("stored " + key + '\n').toUtf8());
                    return key;
                } catch (const Refusal& refusal) {
                    diary.write(("told " + (refusal.text() + ' ' + refusal.detail).simplified() + '\n').toUtf8());
                } catch (const DatabaseError& error) {
                    diary.write(("told " + error.text().simplified() + '\n').toUtf8());
                }
                if (!worth_it())
                    return QString();
                usleep(1000 * ((desk * 37 + tries * 101) % (50 * std::min(tries, 20))));
            }
        };
        const auto deal = [&](int number) {
            const QString wanted = unit(number), buyer = QString("%1-%2").arg(desk).arg(number);
            const auto is_free = [&] {
                return count("tb_zl_fczlb where fds_fcbm = ? and fds_fczt = '0'"_sql(wanted)) > 0;
            };
            const auto always = [] { return true; };
            const bool reserves = (desk + number / 16) % 3 == 0;
            QString key = persist([&] { return reserves ? reserve(wanted, buyer) : sell(wanted, buyer); }, is_free);
            if (reserves && !key.isEmpty())
                key = persist([&] { return sell(wanted, buyer, key); }, always);
            if (!key.isEmpty())
                persist([&] { return take_money(key); }, always);
        };
        // All want the first unit, and two each of the others.
        deal(1);
        for (int number = 2 + desk / 2; number <= units; number += desks / 2)
            deal(number);
    });

    QStringList reported;
    std::map<QString, int> told;
    for (int desk = 0; desk < desks; ++desk) {
        QFile diary(directory() + "/desk" + QString::number(desk));
        ASSERT_TRUE(diary.open(QFile::ReadOnly));
        for (const QString& line : QString(diary.readAll()).split('\n', Qt::SkipEmptyParts))
            line.startsWith("stored") ? void(reported << line.section(' ', 1)) : void(++told[line.section(' ', 1)]);
    }
    reported.sort();
    EXPECT_EQ(reported, sqlca.texts(R"(
        select fds_yybm from tb_xs_yydjb union all select fds_xsdjh from tb_xs_xsdjb
        union all select fds_sklsh from tb_cw_skzd order by 1)"_sql));

    int refusals = 0;
    for (const auto& [text, times] : told) {
        EXPECT_TRUE(text.contains(QRegularExpression("不是待售状态|重复|已被使用|数据库繁忙"))) << text.toStdString();
        refusals += times;
    }
    EXPECT_GE(refusals, (desks - 1) + (units - 1));

    const auto expect_each_once = [](const char* table, const char* column, int expected) {
        EXPECT_EQ(count(Sql::table(table)), expected) << table;
        EXPECT_EQ(sqlca.value("select count(distinct {}) from {}"_sql(Sql::column(column), Sql::table(table))),
                  expected)
            << column;
    };
    expect_each_once("tb_xs_xsdjb", "fds_fcbm", units);
    expect_each_once("tb_kh_khzlb", "fds_khbh", units);
    expect_each_once("tb_cw_skzd", "fds_sjh", units);
    expect_each_once("tb_xs_yydjb", "fds_yybh", count("tb_xs_xsdjb where fds_yybm <> ''"_sql));
    EXPECT_EQ(sqlca.value("select max(fds_sjh) from tb_cw_skzd"_sql), "0000200");
}

// No index keeps one number from two projects: the book does.
DB_TEST_F(ManyDesks, desks_that_take_money_for_two_projects_from_one_book_never_use_a_form_twice) {
    constexpr int desks = 8, receipts = 6;
    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::instalments});
    at_desks(desks, [&](int desk) {
        for (int taken = 0, tries = 1; taken < receipts; ++tries) {
            QString told;
            try {
                take_money(sale, desk % 2 == 0 ? project : "001002");
                ++taken;
            } catch (const Refusal& refusal) {
                told = refusal.text();
            } catch (const DatabaseError& error) {
                told = error.text();
            }
            if (!told.isEmpty()) {
                if (!told.contains(QRegularExpression("重复|已被使用|数据库繁忙")))
                    throw std::runtime_error(told.toStdString());
                usleep(1000 * ((desk * 37 + tries * 101) % 50));
            }
        }
    });
    EXPECT_EQ(count("tb_cw_skzd"_sql), desks * receipts);
    EXPECT_EQ(sqlca.value("select count(distinct fds_sjh) from tb_cw_skzd"_sql), desks * receipts);
    EXPECT_EQ(sqlca.value("select max(fds_sjh) from tb_cw_skzd"_sql), zero_padded(desks * receipts, 7));
}

DB_TEST_F(ManyDesks, one_that_is_killed_at_any_statement_of_a_save_leaves_nothing_of_it) {
    const auto last = [](const char* key, const char* table) {
        return sqlca.value("select max({}) from {}"_sql(Sql::column(key), Sql::table(table))).text();
    };
    int first_unit = 0;
    const std::function<void()> saves[] = {
        [&] { reserve(unit(first_unit), "张三"); },
        [&] { sell(unit(first_unit), {}, last("fds_yybm", "tb_xs_yydjb")); },
        [&] { sell(unit(first_unit + 1), "李四"); },
        [&] { take_money(last("fds_xsdjh", "tb_xs_xsdjb")); },
        [&] { void_receipt(last("fds_sklsh", "tb_cw_skzd")); },
    };
    const auto rows_written_by = [&](int on_unit, const auto& run) {
        first_unit = on_unit;
        const DatabaseContents before;
        std::ranges::for_each(saves, run);
        return DatabaseContents().missing_from(before);
    };
    // A statement later each time, until he gets through.
    const auto kill_again_and_again = [&](const std::function<void()>& save) {
        int fatal = 1;
        const auto save_until_killed = [&](int) {
            db::watch.before = [left = fatal]() mutable {
                if (sqlca.in_transaction() && --left == 0)
                    raise(SIGKILL);
            };
            save();
        };
        while (at_desks(1, save_until_killed) == 1)
            ++fatal;
        EXPECT_GT(fatal, 5);
    };
    const auto undisturbed = rows_written_by(1, [](const auto& save) { save(); });
    EXPECT_EQ(rows_written_by(3, kill_again_and_again), undisturbed);
}

} // namespace
