#include "platform/datawindow/functions.h"
#include "system/templates/form_print.h"
#include "system/templates/letters.h"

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

// The payments in v_xs_wjsj.fds_fkjh as numbered lines. Each begins with its date, so sorting puts them in order.
Value payment_lines(const Values& arguments) {
    QStringList lines = arguments.at(0).text().split('|', Qt::SkipEmptyParts);
    lines.sort();
    for (int number = 0; QString & line : lines)
        line.prepend(QString("（%1）").arg(++number));
    return lines.join('\n');
}

const bool registered = register_function("payment_lines", payment_lines);

} // namespace
