#include "platform/core/mask.h"
#include "platform/datawindow/functions.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"

#include <QRegularExpression>

// The order, the deposit order and the supplementary agreement of a sale.
REGISTER_FORM_WINDOW(w_xs_xddy_td, "订单打印", "05_04_9.gif");
REGISTER_FORM_WINDOW(w_xs_dddy_td, "定单打印", "05_04_8.gif");
REGISTER_FORM_WINDOW(w_xs_bcxy_td, "补充协议打印", "05_04_10.gif");

// Prints copies of one record's word-processor letter, chiefly the letter of intent.
class w_xs_cyrgs_pl final : public w_xs_cyrgs {
public:
    using w_xs_cyrgs::w_xs_cyrgs;
};

REGISTER_WINDOW(w_xs_cyrgs_pl);

namespace {

// The payments in v_xs_wjsj.fds_fkjh as numbered lines. Each begins with its date, so sorting puts them in order, and
// ends with its amount as a plain number and "元": the paper shows that amount as every amount is shown, "198,832.00".
Value payment_lines(const Values& arguments) {
    static const QRegularExpression amount_at_end(R"((-?\d+(?:\.\d+)?) 元$)");
    QStringList lines = arguments.at(0).text().split('|', Qt::SkipEmptyParts);
    lines.sort();
    for (int number = 0; QString & line : lines) {
        if (const QRegularExpressionMatch amount = amount_at_end.match(line); amount.hasMatch()) {
            if (const std::optional<Decimal> due = Decimal::parse(amount.captured(1)))
                line.replace(amount.capturedStart(1), amount.capturedLength(1), money_text(*due));
        }
        line.prepend(QString("（%1）").arg(++number));
    }
    return lines.join('\n');
}

const bool registered = register_function("payment_lines", payment_lines);

} // namespace
