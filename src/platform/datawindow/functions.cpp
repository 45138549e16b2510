#include "platform/datawindow/functions.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/datawindow/expression.h"

#include <QDateTime>

namespace {

using Args = const Values&;

constexpr ValueShape whole{Type::number, 0};
constexpr ValueShape number{Type::number};
constexpr ValueShape text{Type::text};
constexpr ValueShape moment{Type::datetime};

// A count of characters, kept within reason.
int count_of(const Value& value) {
    return std::clamp(value.integer(), 0, 10'000);
}

int places_of(Args a) {
    return a.size() > 1 ? std::clamp(a[1].integer(), -30, 30) : 0;
}

Decimal floor(const Decimal& value) {
    return value.truncate() - (value < value.truncate() ? 1 : 0);
}

Value to_number(Args a) {
    return a[0].number();
}

Value to_whole(Args a) {
    return a[0].number().truncate();
}

Value to_date(Args a) {
    return a.size() == 3 ? QDate(a[0].integer(), a[1].integer(), a[2].integer()) : a[0].date();
}

Value modulo(Args a) {
    return a[1].number().is_zero() ? null : Value(a[0].number() % a[1].number());
}

Value middle(Args a) {
    return a[1].integer() < 1 ? QString() : a[0].text().mid(count_of(a[1]) - 1, a.size() > 2 ? count_of(a[2]) : -1);
}

Value position(Args a) {
    return a[0].text().indexOf(a[1].text(), a.size() > 2 ? std::max(count_of(a[2]) - 1, 0) : 0) + 1;
}

Value fill(Args a) {
    const QString pattern = a[0].text();
    const int count = count_of(a[1]);
    return pattern.isEmpty() ? pattern : pattern.repeated(count / pattern.size() + 1).left(count);
}

Value trim_left(Args a) {
    static const QRegularExpression blanks("^ +");
    return a[0].text().remove(blanks);
}

Value trim_right(Args a) {
    static const QRegularExpression blanks(" +$");
    return a[0].text().remove(blanks);
}

// Null shows as nothing, so that a heading with one empty part still has the others.
Value to_text(Args a) {
    const QString mask = a.size() > 1 ? a[1].text() : QString();
    return format(a[0], mask);
}

Value first_known(Args a) {
    const auto found = std::ranges::find_if_not(a, &Value::is_null);
    return found == a.end() ? null : *found;
}

Value days_after(Args a) {
    return a[0].datetime() && a[1].datetime() ? Value(a[0].date().daysTo(a[1].date())) : null;
}

Value rgb(Args a) {
    return a[0].number() + a[1].number() * 256 + a[2].number() * 65536;
}

RuleFunction part_of_moment(int (*part)(DateTime)) {
    return {[part](Args a) { return a[0].datetime() ? Value(part(*a[0].datetime())) : null; }, whole, 1, 1};
}

std::map<QString, RuleFunction>& functions() {
    static std::map<QString, RuleFunction> all{
        {"abs", {[](Args a) { return a[0].number().abs(); }, number, 1, 1}},
        {"sign", {[](Args a) { return (a[0].number() > 0) - (a[0].number() < 0); }, whole, 1, 1}},
        {"int", {[](Args a) { return floor(a[0].number()); }, whole, 1, 1}},
        {"ceiling", {[](Args a) { return -floor(-a[0].number()); }, whole, 1, 1}},
        {"round", {[](Args a) { return a[0].number().round(places_of(a)); }, number, 1, 2}},
        {"truncate", {[](Args a) { return a[0].number().truncate(places_of(a)); }, number, 1, 2}},
        {"mod", {modulo, number, 2, 2}},
        {"number", {to_number, number, 1, 1}},
        {"dec", {to_number, number, 1, 1}},
        {"integer", {to_whole, whole, 1, 1}},
        {"long", {to_whole, whole, 1, 1}},
        {"isnumber", {[](Args a) { return !a[0].is_null() && a[0].as(Type::number); }, whole, 1, 1, true}},
        {"isdate", {[](Args a) { return a[0].datetime().has_value(); }, whole, 1, 1, true}},
        {"coalesce", {first_known, {}, 1, 99, true}},

        {"string", {to_text, text, 1, 2, true}},
        {"len", {[](Args a) { return a[0].text().size(); }, whole, 1, 1}},
        {"left", {[](Args a) { return a[0].text().left(count_of(a[1])); }, text, 2, 2}},
        {"right", {[](Args a) { return a[0].text().right(count_of(a[1])); }, text, 2, 2}},
        {"mid", {middle, text, 2, 3}},
        {"pos", {position, whole, 2, 3}},
        {"trim", {[](Args a) { return a[0].text().trimmed(); }, text, 1, 1}},
        {"lefttrim", {trim_left, text, 1, 1}},
        {"righttrim", {trim_right, text, 1, 1}},
        {"upper", {[](Args a) { return a[0].text().toUpper(); }, text, 1, 1}},
        {"lower", {[](Args a) { return a[0].text().toLower(); }, text, 1, 1}},
        {"fill", {fill, text, 2, 2}},
        {"space", {[](Args a) { return QString(count_of(a[0]), u' '); }, text, 1, 1}},
        {"char", {[](Args a) { return QString(QChar(static_cast<char16_t>(a[0].integer()))); }, text, 1, 1}},

        {"today", {[](Args) { return QDate::currentDate(); }, moment, 0, 0}},
        {"now", {[](Args) { return DateTime(QDate::currentDate(), QTime::currentTime()); }, moment, 0, 0}},
        {"date", {to_date, moment, 1, 3}},
        {"datetime", {[](Args a) { return a[0].datetime(); }, moment, 1, 1}},
        {"year", part_of_moment([](DateTime at) { return at.date().year(); })},
        {"month", part_of_moment([](DateTime at) { return at.date().month(); })},
        {"day", part_of_moment([](DateTime at) { return at.date().day(); })},
        {"hour", part_of_moment([](DateTime at) { return at.time().hour(); })},
        {"minute", part_of_moment([](DateTime at) { return at.time().minute(); })},
        {"daysafter", {days_after, whole, 2, 2}},
        {"relativedate", {[](Args a) { return a[0].date().addDays(a[1].integer()); }, moment, 2, 2}},

        {"rgb", {rgb, whole, 3, 3}},
        {"bitmap", {[](Args a) { return a[0]; }, text, 1, 1}},
    };
    return all;
}

auto& sources() {
    static std::map<QString, std::function<std::vector<Values>(const Values&)>> all;
    return all;
}

auto& code_names() {
    static std::map<QString, std::function<QString(const QString&)>> all;
    return all;
}

template <class Map>
const auto* find_in(const Map& map, const QString& name) {
    const auto found = map.find(name.toLower());
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

bool register_function(const QString& name, std::function<Value(const Values&)> function) {
    const auto checked = [name, function = std::move(function)](Args arguments) {
        try {
            return function(arguments);
        } catch (const std::out_of_range&) {
            throw Error(QString("函数 %1 的参数不对。").arg(name));
        }
    };
    functions()[name.toLower()] = {.call = checked, .takes_null = true};
    return true;
}

bool register_source(const QString& name, std::function<std::vector<Values>(const Values&)> source) {
    sources()[name.toLower()] = std::move(source);
    return true;
}

bool register_code_names(const QString& group, std::function<QString(const QString&)> code_of) {
    code_names()[group.toLower()] = std::move(code_of);
    return true;
}

QString named_code(const QString& group, const QString& name) {
    const auto* code_of = find_in(code_names(), group);
    if (!code_of)
        throw Error(QString("没有名为 %1 的代码。").arg(excerpt(group + u'.' + name)));
    return (*code_of)(name);
}

const RuleFunction* find_function(const QString& name) {
    return find_in(functions(), name);
}

const std::function<std::vector<Values>(const Values&)>* find_source(const QString& name) {
    return find_in(sources(), name);
}
