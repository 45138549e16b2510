#include "property/payment/events.h"

#include "database/codes.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

#include <algorithm>
#include <map>

void wf_eventcheck(std::span<const EventCharge> events, bool mortgage, int loan_rounding) {
    const auto count_of = [&](const QString& fee) { return std::ranges::count(events, fee, &EventCharge::fee); };

    require(!events.empty(), "请为该付款方式添加付款内容!");
    require(count_of(fee::down_payment) > 0, "每种付款方式都应有'首期款',\r\n请为该付款方式定义'首期款'");
    require(count_of(fee::down_payment) == 1, "'首期款',只能出现一次!");
    if (mortgage) {
        require(count_of(fee::mortgage_loan) > 0, "按揭类付款方式都应有'按揭款',\r\n请为该付款方式定义'按揭款'");
        require(count_of(fee::mortgage_loan) == 1, "'按揭款',只能出现一次!");
        require(loan_rounding != 0, "请设置按揭取整金额...!");
    }

    const QStringList parts_of_price{fee::down_payment, fee::mortgage_loan, fee::instalment};
    Decimal share;
    for (const EventCharge& event : events)
        if (event.mode == amount_mode::share_of_price && parts_of_price.contains(event.fee))
            share += event.figure;
    require(share == 100, "房款总比例不等于100 ,请检测...!");
}

QString event_summary(const EventPeriod& period) {
    constexpr int column_width = 70;
    QString from = "之日起";
    if (period.start_code == start_event::sale_date)
        from = "起";
    else if (period.start_code == start_event::given_date)
        from = period.given_date.toString(Qt::ISODate) + "日起";
    const QString within = QString::number(period.length) + QStringList{"天", "周", "月"}.value(period.unit - 1) + "内";
    return gbk_left(QString("自" + period.start + from + within + period.end), column_width);
}

QString fee_of_end_event(const QString& end_event) {
    static const std::map<QString, QString> fees{
        {start_event::pay_booking_deposit, fee::booking_deposit},
        {start_event::pay_deposit, fee::deposit},
        {start_event::pay_down_payment, fee::down_payment},
        {start_event::take_mortgage, fee::mortgage_loan},
        {start_event::pay_balance, fee::instalment},
        {start_event::pay_second_instalment, fee::instalment},
        {start_event::pay_third_instalment, fee::instalment},
    };
    const auto found = fees.find(end_event);
    return found == fees.end() ? QString() : found->second;
}
