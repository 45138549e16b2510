#include "finance/accounting/accounting_files.h"

#include "functions/globals.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/db/database.h"

#include <map>

namespace {

QString field(const Value& value) {
    QString text = value.is_null() ? QString() : value.text();
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
        text = '"' + text.replace("\"", "\"\"") + '"';
    return text;
}

} // namespace

void write_export(const std::function<void()>& write) {
    try {
        write();
    } catch (const Refusal& failure) {
        throw Refusal("导出失败！", failure.detail.isEmpty() ? failure.text() : failure.text() + '\n' + failure.detail);
    }
}

QByteArray comma_text(const QStringList& headings, const std::vector<Values>& rows) {
    QStringList lines;
    QStringList cells;
    for (const QString& heading : headings)
        cells << field(heading);
    lines << cells.join(u',');
    for (const Values& row : rows) {
        cells.clear();
        for (const Value& value : row)
            cells << field(value);
        lines << cells.join(u',');
    }
    return to_gb18030(lines.join("\r\n") + "\r\n");
}

YonyouLines yonyou_lines(const QStringList& serials) {
    YonyouLines table;
    if (serials.isEmpty())
        return table;
    const auto rows = sqlca.rows(
        "select * from tb_cw_yyjk where {} order by fds_sklsh, f59行号"_sql(one_of("fds_sklsh"_sql, serials)));
    if (rows.empty())
        return table;
    for (const QString& name : rows.front().names())
        if (name != "fds_sklsh")
            table.headings << name;
    for (const Record& row : rows) {
        Values values;
        for (const QString& name : table.headings)
            values.push_back(row[name]);
        table.rows.push_back(std::move(values));
        table.receipts << row["fds_sklsh"].text();
    }
    table.receipts.removeDuplicates();
    return table;
}

const QStringList& kingdee_headings() {
    static const QStringList headings{
        "fdate",         "fyear",        "fperiod",       "fgroupid",       "fnumber",      "faccountnum",
        "faccountname",  "fcurrencynum", "fcurrencyname", "famountfor",     "fdebit",       "fcredit",
        "fpreparerid",   "fcheckerid",   "fapproveid",    "fcashierid",     "fhandler",     "fsettletypeid",
        "fsettleno",     "fexplanation", "fquantity",     "fmeasureunitid", "funitprice",   "freference",
        "ftransdate",    "ftransno",     "fattachments",  "fserialnum",     "fobjectname",  "fparameter",
        "fexchangerate", "fentryid",     "fitem",         "fposted",        "finternalind", "fcashflow"};
    return headings;
}

std::vector<Values> kingdee_vouchers(const std::vector<PaidLine>& lines, qint64 first_number, qint64 first_serial,
                                     const QString& preparer) {
    const auto settings =
        sqlca.row("select fdn_kjn, fdn_kjqj, fds_gsbh from tb_cw_skjksz where fds_ywdbm = ?"_sql(gs_ywdbm));
    const Value year = settings ? (*settings)["fdn_kjn"] : Value(0);
    const Value period = settings ? (*settings)["fdn_kjqj"] : Value(0);
    const Value voucher_type = settings ? (*settings)["fds_gsbh"] : Value("");

    std::map<std::pair<QString, QString>, Record> subjects;
    for (const Record& subject : sqlca.rows("select * from tb_cw_entrykm"_sql))
        subjects.emplace(std::pair(subject["fds_ejfybm"].text(), subject["fds_jsfs"].text()), subject);
    QStringList units;
    for (const PaidLine& line : lines)
        units << line.unit;
    std::map<QString, Record> unit_of;
    units.removeDuplicates();
    if (!units.isEmpty())
        for (const Record& unit : sqlca.rows(
                 "select fds_fcbm, fds_qtys3, fds_fjh from tb_zl_fczlb where {}"_sql(one_of("fds_fcbm"_sql, units))))
            unit_of.emplace(unit["fds_fcbm"].text(), unit);

    std::vector<Values> rows;
    qint64 number = first_number, serial = first_serial;
    for (const PaidLine& line : lines) {
        const auto subject = subjects.find({line.fee, line.method});
        const auto account = [&](const char* column) {
            return subject == subjects.end() ? Value("") : subject->second[column];
        };
        // A unit that is not found gives empty texts; one found without either value gives no item.
        const auto unit = unit_of.find(line.unit);
        const Value other = unit == unit_of.end() ? Value("") : unit->second["fds_qtys3"];
        const Value room = unit == unit_of.end() ? Value("") : unit->second["fds_fjh"];
        const Value item =
            other.is_null() || room.is_null() ? Value() : Value("客户---" + other.text() + "---" + room.text());
        const QString day = QString("%1-%2-%3").arg(line.day.year()).arg(line.day.month()).arg(line.day.day());
        for (const int entry : {0, 1}) {
            Values row(kingdee_headings().size());
            row[0] = day;
            row[1] = year;
            row[2] = period;
            row[3] = voucher_type;
            row[4] = number;
            row[5] = account(entry == 0 ? "fds_dfkm" : "fds_kmbm");
            row[6] = account(entry == 0 ? "fds_dfmc" : "fds_kmmc");
            row[9] = line.amount;
            row[10] = entry == 0 ? Value(line.amount) : Value(0);
            row[11] = entry == 0 ? Value(0) : Value(line.amount);
            row[12] = preparer;
            row[19] = account("fds_fymc");
            row[24] = day;
            row[27] = serial;
            row[31] = entry;
            row[32] = entry == 0 ? Value("") : item;
            rows.push_back(std::move(row));
        }
        ++number;
        ++serial;
    }
    return rows;
}
