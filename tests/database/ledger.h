#pragma once

#include "platform/db/database.h"
#include "support/engines/engines.h"
#include "support/invariants/invariants.h"

// Statements that do what the windows do, with nothing but SQL. Keys are short: units U1, sales D1, reservations C1.
namespace ledger {

using Script = QStringList;

// Project P with building B and the units U1 to U3, and the customers K1 and K2.
inline Script office() {
    return {"insert into tb_zl_xmb (fds_xmbm, fds_xmmc, fds_ywdbm) values ('P', '翠湖', '001')",
            "insert into tb_zl_dlb (fds_dlbm, fds_xmbm, fds_dlmc) values ('B', 'P', '一号楼')",
            "insert into tb_zl_fczlb (fds_fcbm, fds_fjh, fds_xmbm, fds_dlbm) "
            "values ('U1', '101', 'P', 'B'), ('U2', '102', 'P', 'B'), ('U3', '103', 'P', 'B')",
            "insert into tb_kh_khzlb (fds_khbm, fds_khmc, fds_xmbm, fds_ywy) "
            "values ('K1', '张三', 'P', 'S1'), ('K2', '李四', 'P', 'S2')"};
}

// These send the empty texts and nulls that a form sends.
inline Script reserve(const QString& code, const QString& unit = "") {
    return {QString("insert into tb_xs_yydjb (fds_yybm, fds_fcbm, fds_khbm, fds_xmbm, fds_xsybm, fdn_ydje, fds_yyzt, "
                    "fdb_scbs) values ('%1', '%2', 'K1', 'P', 'S1', 5000, '', null)")
                .arg(code, unit)};
}

inline Script sell(const QString& code, const QString& unit, const QString& reservation = "") {
    return {QString("insert into tb_xs_xsdjb (fds_xsdjh, fds_fcbm, fds_yybm, fds_khbm, fds_xmbm, fds_xsybm, fds_gmfs, "
                    "fds_xszt, fdb_scbs) values ('%1', '%2', nullif('%3', ''), 'K1', 'P', 'S1', '预定', '', null)")
                .arg(code, unit, reservation)};
}

inline Script cancel_sale(const QString& code) {
    return {QString("insert into tb_xs_thfjlb (fds_xsdjh, fds_lx) values ('%1', '0')").arg(code)};
}

// A schedule line; its deal is the first two characters of its key.
inline Script bill(const QString& line, const QString& fee, const QString& amount) {
    return {QString("insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_khbm, fds_ejfybm, fdn_ysje) "
                    "values ('%1', '%2', 'K1', '%3', %4)")
                .arg(line, line.left(2), fee, amount)};
}

// A receipt of one line; with a state and an original, a reversal.
inline Script pay(const QString& receipt, const QString& line, const QString& amount, const QString& state = "0",
                  const QString& original = "") {
    return {
        QString("insert into tb_cw_skzd (fds_sklsh, fds_sjh, fds_djbh, fds_xmbm, fds_lx, fdn_yfje, fdn_skje, "
                "fds_sjzt, fds_tflsh) values ('%1', '%2', '%3', 'P', '0', %4, %4, '%5', '%6')")
            .arg(receipt, original.isEmpty() ? receipt : original, line.left(2), amount, state, original),
        QString("insert into tb_cw_skmx (fds_skmxbm, fds_sklsh, fds_sjbm, fdn_mxje) values ('%1', '%1', '%2', %3)")
            .arg(receipt, line, amount),
        QString("insert into tb_cw_jsmxb (fds_jsmxbm, fds_skmxbm, fds_sklsh, fdn_jsje) values ('%1', '%1', '%1', %2)")
            .arg(receipt, amount)};
}

inline void run(const Script& script) {
    sqlca.transaction([&] {
        for (const QString& statement : script)
            sqlca.execute(Sql::from_source(statement));
    });
}

// A result on one line: cells joined by blanks, rows by commas, numbers without trailing zeros.
inline std::string shown(const QString& select) {
    QStringList rows;
    for (const Record& row : sqlca.rows(Sql::from_source(select))) {
        QStringList cells;
        for (const Value& cell : row.values())
            cells << (cell.type() == Type::number ? QString::number(cell.text().toDouble(), 'g', 15) : cell.text());
        rows << cells.join(' ').trimmed();
    }
    return rows.join(", ").toStdString();
}

// The message of the rule, or the name of the unique index, that refuses `script`; empty when nothing does.
inline std::string refusal(const Script& script) {
    try {
        run(script);
        return "";
    } catch (const DatabaseError& error) {
        return error.index.isEmpty() ? error.what() : error.index.toStdString();
    }
}

struct Step {
    Script script;
    const char* expected;
};

// Runs the steps in a new office; after each, `select` must show what it expects and the invariants must hold.
inline void follow(const QString& select, const std::vector<Step>& steps) {
    run(office());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.script.join("; ").toStdString());
        run(step.script);
        EXPECT_EQ(shown(select), step.expected);
        expect_invariants();
    }
}

} // namespace ledger
