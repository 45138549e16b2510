#include "finance/books/receipt_book.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/text.h"
#include "platform/datawindow/datastore.h"

namespace {

// tb_gy_xtcsb.fds_sjdy; anything else means that numbers are typed.
constexpr const char* book_per_operator = "1";
constexpr const char* book_per_department = "2";

constexpr int widest_book_number = 10;

// Who takes money where the numbers come from books: not the super user, who holds none and is of no department.
QString who_takes_money(const Value& mode) {
    return mode == book_per_operator
               ? "收款的须是个人领用了票据的职员：在“票据领退”中为他个人领用一本并启用。超级用户不能领用票据。"
               : "收款的须是所在部门领用了票据的职员：在“票据领退”中为其部门领用一本并启用。超级用户不属于任何部门。";
}

QString padded(const QString& typed, int digits) {
    QString number = typed.trimmed();
    if (!is_digits(number))
        return number;
    while (number.size() > digits && number.startsWith('0'))
        number.remove(0, 1);
    return number.rightJustified(digits, '0');
}

// Without its next number, which takes the receipts to work out.
ReceiptBook book_of(const DataRow& row) {
    return ReceiptBook{.code = row["fds_lybm"].text(),
                       .issue_number = row["fds_lybh"].text().trimmed(),
                       .holder = row.shown("fds_lyr").trimmed(),
                       .bill_type = row["fds_pjlx"].text(),
                       .first = receipt_number(row["fds_kshm"].text()),
                       .last = receipt_number(row["fds_jshm"].text())};
}

} // namespace

QString receipt_number(const QString& typed) {
    return padded(typed, 7);
}

QString book_number(const QString& typed) {
    return padded(typed, 8);
}

QString number_after(const QString& number) {
    QString next = '0' + number;
    qsizetype place = next.size() - 1;
    while (next[place] == '9')
        next[place--] = '0';
    next[place] = QChar(next[place].unicode() + 1);
    return receipt_number(next);
}

bool number_below(const QString& a, const QString& b) {
    const int digits = static_cast<int>(std::max(a.size(), b.size()));
    return is_digits(a.trimmed()) && is_digits(b.trimmed()) && padded(a, digits) < padded(b, digits);
}

void check_book_numbers(const QString& first, const QString& last, const std::optional<QString>& current) {
    require(!first.isEmpty(), "请输入票据开始号码！");
    require(!last.isEmpty(), "请输入票据结束号码！");
    require(!current || !current->isEmpty(), "请输入票据当前票号！");
    for (const QString& number : {first, last, current.value_or(first)})
        require(is_digits(number.trimmed()), "票据号码必须是数字，请检查！");
    require(number_below(first, last), "结束号码必须大于开始号码");
    if (current) {
        require(number_below(*current, last), "当前票号必须小于结束号码");
        require(number_below(first, *current), "当前票号必须大于开始号码");
    }
}

std::optional<ReceiptBook> book_in_use(const QString& bill_type) {
    const Value mode = site_parameter("fds_sjdy");
    if (mode != book_per_operator && mode != book_per_department)
        return {};
    const Value holder = mode == book_per_operator
                             ? gs_czybm
                             : sqlca.value("select fds_bmbm from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm));
    const Sql enabled = "fds_lyr = ? and fds_pjlx = ? and fdb_qybs = 1 and fdb_scbs = 0"_sql(holder, bill_type);
    DataStore books("d_cw_pjglb");
    if (books.retrieve_where(enabled) == 0)
        throw Refusal("请先启用票据后再打印收据！", who_takes_money(mode));
    ReceiptBook book = book_of(books.row(1));
    book.next_number = number_offered(book.code);
    return book;
}

bool ReceiptBook::holds(const QString& number) const {
    const QString typed = receipt_number(number);
    return is_digits(typed) && !number_below(typed, first) && !number_below(last, typed);
}

QString next_number_of(const QString& book) {
    return receipt_number(sqlca.value("select fds_dqph from tb_cw_sjglb where fds_lybm = ?"_sql(book)).text());
}

QString number_offered(const QString& book, bool past_held) {
    const Value bill_type = sqlca.value("select fds_pjlx from tb_cw_sjglb where fds_lybm = ?"_sql(book));
    QString number = next_number_of(book);
    while (is_digits(number) &&
           (number_carried(number, bill_type.text()) || (past_held && !hold_number(number, bill_type.text()))))
        number = number_after(number);
    return number;
}

bool number_carried(const QString& number, const QString& bill_type) {
    return sqlca.exists("select 1 from tb_cw_skzd where fds_sjh = ? and fds_lx = ?"_sql(number, bill_type));
}

bool hold_number(const QString& number, const QString& bill_type, Database& database) {
    return database.hold("收据号 " + bill_type + ' ' + receipt_number(number));
}

QString question_for_number(const ReceiptBook& in_use, const QString& number) {
    if (number.trimmed().isEmpty() || in_use.holds(number))
        return {};
    const QString taken = receipt_number(number);
    DataStore books("d_cw_pjglb");
    books.retrieve_where("fds_pjlx = ? and fdb_scbs = 0 and fds_lybm <> ?"_sql(in_use.bill_type, in_use.code));
    // The paper of an enabled book is in use; that of another is at least in its holder's hands.
    for (const bool enabled : {true, false})
        for (const DataRow& row : books.rows())
            if (const ReceiptBook other = book_of(row); row["fdb_qybs"].flag() == enabled && other.holds(taken))
                return QString("收据号 %1 在%2领用的票据 %3（%4 至 %5）中，确实要用它保存吗？")
                    .arg(taken, other.holder, other.issue_number, other.first, other.last);
    return QString("收据号 %1 不在你正在使用的票据（%2 至 %3）中，确实要用它保存吗？")
        .arg(taken, in_use.first, in_use.last);
}

void advance_book(const ReceiptBook& book, const QString& used_number) {
    if (!book.holds(used_number))
        return;
    const QString next = number_after(used_number);
    if (next.size() <= widest_book_number && !number_below(used_number, next_number_of(book.code)))
        sqlca.execute("update tb_cw_sjglb set fds_dqph = ? where fds_lybm = ?"_sql(next, book.code));
}

QString wf_getlybm() {
    return next_code("tb_cw_sjglb", "fds_lybm", gs_ywdbm + f_getsysdate().toString("yyyy"), 4);
}

void enable_book(const QString& book, DateTime since) {
    transact("启用失败！", [&] {
        const auto held =
            sqlca.row("select fds_lyr, fds_pjlx from tb_cw_sjglb where fds_lybm = ? and fdb_scbs = 0"_sql(book));
        if (!held)
            throw Refusal("启用失败！", "该票据已经退还。");
        sqlca.execute(R"(
            update tb_cw_sjglb set fdb_qybs = 0 where fds_lyr = ? and fds_pjlx = ? and fdb_qybs = 1 and fdb_scbs = 0
        )"_sql((*held)["fds_lyr"], (*held)["fds_pjlx"]));
        sqlca.execute("update tb_cw_sjglb set fdb_qybs = 1, fdd_qysj = ? where fds_lybm = ?"_sql(since, book));
    });
}
