#include "platform/core/typed.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"

namespace {

// How a refusal names the field typed into.
QString field_of(const QString& label) {
    return label.isEmpty() ? QString() : QString(label).remove(u'\n') + "：";
}

} // namespace

Value read_typed(QStringView typed, Type type, const QString& label, bool with_time) {
    if (const std::optional<Value> value = parse_typed(typed, type))
        return *value;
    const QString field = field_of(label);
    if (type == Type::number)
        throw Refusal(QString("%1“%2”不是有效的数字！").arg(field, typed), "请改正，或按 Esc 键放弃。");
    throw Refusal(
        QString("%1“%2”不是有效的日期！").arg(field, typed),
        QString("请按 %1 的格式输入，或按 Esc 键放弃。").arg(with_time ? "2024-03-01 09:30:00" : "2024-03-01"));
}

void require_places(QStringView typed, Type type, int places, const QString& label) {
    if (type != Type::number || places < 0)
        return;
    const std::optional<Value> value = parse_typed(typed, type);
    if (!value || value->type() != Type::number || value->number() == value->number().round(places))
        return;
    const QString field = field_of(label);
    throw Refusal(places == 0 ? QString("%1“%2”不是整数！").arg(field, typed)
                              : QString("%1“%2”最多只能有 %3 位小数！").arg(field, typed).arg(places),
                  "请改正，或按 Esc 键放弃。");
}

void require_in_order(const Value& first, const Value& last, const QString& first_label, const QString& last_label) {
    const std::optional<DateTime> begins = first.datetime(), ends = last.datetime();
    if (begins && ends && *ends < *begins)
        throw Refusal(QString("%1不能早于%2！").arg(last_label, first_label));
}
