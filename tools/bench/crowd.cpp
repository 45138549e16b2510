// 32 desks save sales on one server as fast as they can: through the program, and in turn through bare libpq.

#include "bench/benchmarks.h"
#include "bench/measuring.h"
#include "bench/server.h"
#include "bench/typed_sale.h"
#include "database/codes.h"
#include "platform/db/dialect.h"

#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>
#include <list>

namespace bench {
namespace {

constexpr int desk_count = 32, rounds = 3, sales_a_round = 10;

// The statements that the program sent for one sale, prepared, to be sent again with the keys of other sales.
class BareSale {
public:
    BareSale(const QString& database, TypedSale& model) : main_(database), apart_(database) {
        main_.run("set default_transaction_isolation = serializable");
        for (const db::TracedStatement& sent : statements_of([&] { model.entry.save(); }).all)
            add(sent);
        const auto key = [&](const char* column) { return model.sale.get(column).text().toUtf8(); };
        model_ = keys_ = {key("fds_xsdjh"), key("fds_khbm"), key("fds_fcbm"), buyer_number(key("fds_fcbm")).toUtf8()};
    }

    // After a conflict it does as the program does: it pauses, and from the third attempt on waits for its turn.
    void sell(const QString& unit) {
        keys_[unit_key] = unit.toUtf8();
        keys_[number_key] = buyer_number(unit).toUtf8();
        for (int conflicts = 0; !attempt(conflicts >= 2);)
            QThread::msleep(QRandomGenerator::global()->bounded(std::min(2 << std::min(++conflicts, 10), 300)));
    }

private:
    enum Key { sale_key, customer_key, unit_key, number_key };

    struct Statement {
        QString text;
        QByteArray name;
        // A null array is a null.
        QByteArrayList values;
        bool draws_serial;
    };

    void add(const db::TracedStatement& sent) {
        Statement statement{sent.sql.text(), QByteArray::number(qulonglong{statements_.size()}), {}, sent.apart};
        for (const Value& value : sent.sql.values()) {
            const QString text = value.type() == Type::datetime ? value.datetime()->text() : value.text();
            statement.values << (value.is_null() ? QByteArray() : QByteArray(text.toUtf8().constData()));
        }
        const BareConnection& server = sent.apart ? apart_ : main_;
        server.checked(PQprepare(server.handle(), statement.name,
                                 db::translate(statement.text, db::Dialect::postgresql).toUtf8(), 0, nullptr));
        statements_.push_back(statement);
    }

    bool attempt(bool in_turn) {
        const auto end_turn = [&] {
            if (std::exchange(in_turn, false))
                main_.run("select pg_advisory_unlock(hashtext('cyhopl turn'))");
        };
        for (bool committed = false; const Statement& statement : statements_) {
            if (in_turn && statement.text == "begin")
                main_.run("select pg_advisory_lock(hashtext('cyhopl turn'))");
            try {
                send(statement);
            } catch (BareConnection::Conflict) {
                if (committed)
                    continue;
                main_.run("rollback");
                end_turn();
                return false;
            }
            if (statement.text == "commit") {
                committed = true;
                end_turn();
            }
        }
        return true;
    }

    void send(const Statement& statement) {
        QByteArrayList values = statement.values;
        std::vector<const char*> pointers;
        for (QByteArray& value : values) {
            // The key of a schedule line starts with its sale's.
            if (value.startsWith(model_[sale_key]))
                value.replace(0, model_[sale_key].size(), keys_[sale_key]);
            else if (const qsizetype key = model_.indexOf(value); key >= 0)
                value = keys_[key];
            pointers.push_back(value.isNull() ? nullptr : value.constData());
        }
        const BareConnection& server = statement.draws_serial ? apart_ : main_;
        const auto result = server.checked(PQexecPrepared(
            server.handle(), statement.name, static_cast<int>(pointers.size()), pointers.data(), nullptr, nullptr, 0));
        if (statement.draws_serial) {
            const QByteArray serial = PQgetvalue(result.get(), 0, 0);
            const Key key = values[0] == serial_kind::sale ? sale_key : customer_key;
            keys_[key] = model_[key].left(1) + serial.rightJustified(model_[key].size() - 1, '0');
            // A live customer's number is his alone, and the office already holds buyers numbered after their
            // units: a new buyer is numbered after his key, as no other is.
            if (key == customer_key)
                keys_[number_key] = '8' + serial.rightJustified(model_[number_key].size() - 1, '0');
        }
    }

    BareConnection main_, apart_;
    std::vector<Statement> statements_;
    // By Key.
    QByteArrayList model_, keys_;
};

// The desks' processes. Each order goes to all at once, and has been carried out when the call returns.
class Desks {
public:
    explicit Desks(const QString& database) : free_(free_flats(desk_count * (1 + 2 * rounds * sales_a_round))) {
        for (QProcess& desk : desks_)
            desk.start(QApplication::applicationFilePath(), {"--desk", database});
        // One by one, so that the models are saved without a conflict.
        for (QProcess& desk : desks_) {
            tell(desk, free_.takeFirst());
            next_line(desk);
        }
    }

    ~Desks() {
        for (QProcess& desk : desks_) {
            desk.closeWriteChannel();
            desk.waitForFinished();
        }
    }

    // `how` is "save" or "bare".
    double sales_a_second(const QString& how) {
        for (QProcess& desk : desks_) {
            tell(desk, "take " + free_.first(sales_a_round).join(' '));
            free_.remove(0, sales_a_round);
        }
        std::ranges::for_each(desks_, next_line);

        const int before = stored_sales();
        const double seconds = seconds_of([&] {
            for (QProcess& desk : desks_)
                tell(desk, how);
            std::ranges::for_each(desks_, next_line);
        });
        if (stored_sales() - before != desk_count * sales_a_round)
            throw Error("not every sale was stored once");
        return desk_count * sales_a_round / seconds;
    }

private:
    static int stored_sales() { return sqlca.value("select count(*) from tb_xs_xsdjb"_sql).integer(); }

    static void tell(QProcess& desk, const QString& order) {
        desk.write(order.toUtf8() + '\n');
        desk.waitForBytesWritten();
    }

    QStringList free_;
    std::array<QProcess, desk_count> desks_;
};

QStringList next_order() {
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
}

} // namespace

void work_as_desk(const QString& database) {
    enter_office(on_server(database));
    TypedSale model(next_order().value(0));
    BareSale bare(database, model);
    std::list<TypedSale> sales;
    for (;;) {
        std::cout << "done" << std::endl;
        const QStringList order = next_order();
        if (order.isEmpty())
            return sqlca.close();
        if (order[0] == "take") {
            sales.clear();
            for (const QString& unit : order.mid(1))
                sales.emplace_back(unit);
        } else {
            for (TypedSale& typed : sales)
                order[0] == "save" ? typed.entry.save() : bare.sell(typed.sale.get("fds_fcbm").text());
        }
    }
}

Figures crowd(Offices& offices) {
    offices.open_on_server(Size::large);
    Desks desks(sqlca.address().name);
    double program = 0, bare = 0;
    for (int round = 0; round < rounds; ++round) {
        program = std::max(program, desks.sales_a_second("save"));
        bare = std::max(bare, desks.sales_a_second("bare"));
    }
    detail(QString("%1 sales a second, by bare libpq %2").arg(qRound(program)).arg(qRound(bare)));
    return {bare / program};
}

} // namespace bench
