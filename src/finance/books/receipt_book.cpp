#include "finance/books/receipt_book.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/text.h"

namespace {

// tb_gy_xtcsb.fds_sjdy; anything else means that numbers are typed.
constexpr const char* book_per_operator = "1";
constexpr const char* book_per_department = "2";

constexpr int widest_book_number = 10;

QString padded(const QString& typed, int digits) {
    QString number = typed.trimmed();
    if (!is_digits(number))
        return number;
    while (number.size() > digits && number.startsWith('0'))
        number.remove(0, 1);
    return number.rightJustified(digits, '0');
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
    const auto book = sqlca.row(R"(
        select fds_lybm, fds_dqph, fds_kshm, fds_jshm from tb_cw_sjglb
        where fds_lyr = ? and fds_pjlx = ? and fdb_qybs = 1 and fdb_scbs = 0
    )"_sql(holder, bill_type));
    require(book.has_value(), "请先启用票据后再打印收据！");
    return ReceiptBook{.code = (*book)["fds_lybm"].text(),
                       .next_number = receipt_number((*book)["fds_dqph"].text()),
                       .first = receipt_number((*book)["fds_kshm"].text()),
                       .last = receipt_number((*book)["fds_jshm"].text())};
}

bool ReceiptBook::holds(const QString& number) const {
    const QString typed = receipt_number(number);
    return is_digits(typed) && !number_below(typed, first) && !number_below(last, typed);
}

QString next_number_of(const QString& book) {
    return receipt_number(sqlca.value("select fds_dqph from tb_cw_sjglb where fds_lybm = ?"_sql(book)).text());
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
