#include "sms/outbox/outbox.h"

#include "functions/rights.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/datawindow/columns.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"

#include <algorithm>

namespace sms {

namespace {

int width_of(QStringView table, QStringView column) {
    return Schema::instance().table(table)->column(column)->width;
}

} // namespace

void check_fits_outbox(const QString& number, const QString& text) {
    check_fits(number, width_of(u"tb_dx_dfxx", u"fdv_sjhm"), 0, "接收手机号");
    check_fits(text, width_of(u"tb_dx_dfxx", u"fdv_dxnr"), 0, "短信内容");
}

void check_fits_template(const QString& text) {
    check_fits(text, width_of(u"tb_dx_dxlb", u"fdv_dxnr"), 0, "短信内容");
}

void add_to_list(DataStore& list, const Message& message) {
    check_fits_outbox(message.number, message.text);
    list.add_row({{"fdv_sjhm", message.number},
                  {"fdv_dxnr", message.text},
                  {"fdd_tjsj", message.submitted ? *message.submitted : get_datetime()},
                  {"fdd_kssj", message.scheduled},
                  {"fdi_dxlb", message.category},
                  {"fdv_dxlbmc", message.category_name},
                  {"fdv_tjrxm", gs_czyxm},
                  {"fds_czybm", gs_czybm}});
}

QString typed_number_refusal(const QString& number) {
    if (number.isEmpty())
        return "请输入接收手机号!";
    if (is_doubtful_number(number))
        return "输入的接收手机号有错,请检查!";
    return {};
}

bool is_doubtful_number(const QString& number) {
    return number.size() < 11 || !std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Sql own_messages() {
    return is_super_user() ? Sql() : "fds_czybm = ?"_sql(gs_czybm);
}

QString category_name(int category) {
    return sqlca.value("select fdv_lbmc from tb_dx_dxlb where fdi_dxlb = ?"_sql(category)).text();
}

QString merged(const QString& template_text, const Recipient& recipient) {
    QString text = template_text;
    const auto replace_first = [&text](const QString& field, const QString& value) {
        if (const qsizetype at = text.indexOf(field); at >= 0)
            text.replace(at, field.size(), value);
    };
    replace_first("{住户名称}", recipient.name);
    replace_first("{管理区名}", recipient.project);
    replace_first("{大楼名称}", recipient.building);
    replace_first("{房间号}", recipient.room);
    if (recipient.owed)
        replace_first("{金额}", amount_text(*recipient.owed));
    return text;
}

QString amount_text(const Decimal& amount) {
    return "￥" + amount.text() + "元";
}

} // namespace sms
