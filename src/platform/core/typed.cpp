#include "platform/core/typed.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"

Value read_typed(QStringView typed, Type type, const QString& label, bool with_time) {
    if (const std::optional<Value> value = parse_typed(typed, type))
        return *value;
    const QString field = label.isEmpty() ? QString() : QString(label).remove(u'\n') + "：";
    if (type == Type::number)
        throw Refusal(QString("%1“%2”不是有效的数字！").arg(field, typed), "请改正，或按 Esc 键放弃。");
    throw Refusal(
        QString("%1“%2”不是有效的日期！").arg(field, typed),
        QString("请按 %1 的格式输入，或按 Esc 键放弃。").arg(with_time ? "2024-03-01 09:30:00" : "2024-03-01"));
}

void require_in_order(const Value& first, const Value& last, const QString& first_label, const QString& last_label) {
    const std::optional<DateTime> begins = first.datetime(), ends = last.datetime();
    if (begins && ends && *ends < *begins)
        throw Refusal(QString("%1不能早于%2！").arg(last_label, first_label));
}
