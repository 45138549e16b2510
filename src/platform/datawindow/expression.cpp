#include "platform/datawindow/expression.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/datawindow/select_text.h"

#include <QScopeGuard>
#include <unordered_map>

namespace {

using Op = Expression::Op;
using Tree = std::shared_ptr<const Expression>;

constexpr int max_nesting = 64;
constexpr int max_height = 200;

struct Token {
    enum class Kind { end, constant, name, sign };
    Kind kind = Kind::end;
    // In lower case.
    QString text;
    Value value;
    qsizetype position = 0;
};

// Recursive descent, from the loosest operator to the tightest.
class Parser {
public:
    Parser(const QString& rule, const Definition& definition) : rule_(rule), definition_(definition) {
        if (const qsizetype broken = first_broken_letter(rule_); broken < rule_.size())
            fail("无法识别的字符", broken);
        advance();
    }

    Tree whole() {
        Tree tree = expression();
        if (token_.kind != Token::Kind::end)
            fail("多余的内容");
        return tree;
    }

private:
    [[noreturn]] void fail(const QString& reason) const { fail(reason, token_.position); }
    [[noreturn]] void fail(const QString& reason, qsizetype position) const {
        throw Error(
            QString("表达式“%1”第 %2 个字符处有误：%3。").arg(excerpt(rule_), QString::number(position + 1), reason));
    }

    // Where half of a letter that takes two units of UTF-16 stands alone, if anywhere.
    static qsizetype first_broken_letter(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                return i;
        }
        return text.size();
    }

    // The rule is read once, token by token. The library is told that the text was checked, above: it would check
    // the whole rest of the rule again at each token.
    void advance() {
        static const QRegularExpression pattern(R"((\d{4}-\d\d?-\d\d?(?: \d\d?:\d\d(?::\d\d)?)?))"
                                                R"(|((?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?))"
                                                R"(|('(?:[^']++|'')*+'|"(?:[^"]++|"")*+"))"
                                                R"(|:?([\p{L}_][\p{L}\w]*))"
                                                R"(|<>|<=|>=|!=|[-+*/^=<>(),\[\]])");
        while (next_ < rule_.size() && rule_[next_].isSpace())
            ++next_;
        token_ = {.position = next_};
        if (next_ == rule_.size())
            return;
        const auto match = pattern.match(rule_, next_, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption |
                                             QRegularExpression::DontCheckSubjectStringMatchOption);
        if (!match.hasMatch())
            fail(rule_[next_] == u'\'' || rule_[next_] == u'"' ? "引号不成对" : "无法识别的字符");
        next_ = match.capturedEnd();
        const QString text = match.captured();
        const int group = match.lastCapturedIndex();
        if (group == 0 || group == 4) {
            token_.kind = group == 0 ? Token::Kind::sign : Token::Kind::name;
            token_.text = match.captured(group).toLower();
            return;
        }
        token_.kind = Token::Kind::constant;
        if (group == 3)
            token_.value = text.mid(1, text.size() - 2).replace(QString(2, text[0]), text.left(1));
        else
            token_.value = group == 1 ? Value(DateTime::parse(text)) : Value(Decimal::parse(text));
        if (token_.value.is_null())
            fail("无效的日期或数字");
    }

    bool at(const char* text) const { return token_.text == QLatin1String(text); }

    bool accept(const char* text) {
        const bool found = at(text);
        if (found)
            advance();
        return found;
    }

    void expect(const char* text) {
        if (!accept(text))
            fail(QString("缺少 %1").arg(text));
    }

    std::optional<Op> accept_any(std::initializer_list<std::pair<const char*, Op>> signs) {
        for (const auto& [sign, op] : signs) {
            if (accept(sign))
                return op;
        }
        return std::nullopt;
    }

    int whole_number() {
        const int sign = accept("-") ? -1 : 1;
        accept("+");
        if (token_.value.type() != Type::number)
            fail("缺少数字");
        const int number = token_.value.integer();
        advance();
        return sign * number;
    }

    Tree make(Expression node) const {
        for (const Tree& operand : node.operands)
            node.height = std::max(node.height, operand->height + 1);
        if (node.height > max_height)
            fail("表达式太长");
        return std::make_shared<Expression>(std::move(node));
    }
    Tree make(Op op, std::vector<Tree> operands = {}) const {
        return make({.op = op, .operands = std::move(operands)});
    }
    Tree constant(const Value& value) const { return make({.constant = value}); }

    // A constant, column or argument that the rule names again is the node that it was the first time: nothing
    // changes a node once it is made, and those hold no memo. So a long rule of few values takes a node for each of
    // its operations alone.
    Tree leaf(const QString& key, const std::function<Tree()>& made) {
        Tree& known = leaves_[key];
        if (!known)
            known = made();
        return known;
    }
    Tree shared_constant(const Value& value) {
        return leaf(QString::number(static_cast<int>(value.type())) + u':' + value.text(),
                    [&] { return constant(value); });
    }

    Tree nested(Tree (Parser::*part)()) {
        if (++nesting_ > max_nesting)
            fail(nested_too_deep());
        const auto done = qScopeGuard([&] { --nesting_; });
        return (this->*part)();
    }

    Tree joined(Op op, const char* word, Tree (Parser::*part)()) {
        std::vector<Tree> parts{nested(part)};
        while (accept(word))
            parts.push_back(nested(part));
        return parts.size() == 1 ? parts[0] : make(op, std::move(parts));
    }

    Tree expression() { return joined(Op::any_of, "or", &Parser::conjunction); }
    Tree conjunction() { return joined(Op::all_of, "and", &Parser::negation); }

    // Not by ?:, where GCC 12 destroys a braced operand twice if parsing it throws.
    Tree negation() {
        if (accept("not"))
            return make(Op::negation, {nested(&Parser::negation)});
        return comparison();
    }

    std::optional<Op> comparing_sign() {
        return accept_any({{"=", Op::equal},
                           {"<>", Op::unequal},
                           {"!=", Op::unequal},
                           {"<", Op::less},
                           {"<=", Op::less_or_equal},
                           {">", Op::greater},
                           {">=", Op::greater_or_equal}});
    }

    Tree between(const Tree& value, const Tree& low, const Tree& high) const {
        return make(Op::between, {value, low, high});
    }

    Tree comparison() {
        const Tree left = sum();
        if (const auto op = comparing_sign())
            return make(*op, {left, sum()});
        const bool is = accept("is");
        const bool negated = accept("not");
        Tree test;
        if (is) {
            expect("null");
            test = make(Op::is_null, {left});
        } else if (accept("like")) {
            test = make(Op::like, {left, sum()});
        } else if (accept("between")) {
            const Tree low = sum();
            expect("and");
            test = make(Op::with_subject, {left, between(make(Op::subject), low, sum())});
        } else if (accept("in")) {
            expect("(");
            test = make(Op::with_subject, {left, alternatives()});
            expect(")");
        } else if (negated) {
            fail("缺少 like、in 或 between");
        } else {
            return left;
        }
        if (negated)
            return make(Op::negation, {test});
        return test;
    }

    // "1, 3 to 5, is > 9": whether the subject is any of them. Values in a row that it may equal are one test, the
    // subject first, so that a long list takes little more than its values.
    Tree alternatives() {
        const Tree subject = make(Op::subject);
        std::vector<Tree> tests, equals;
        const auto close_equals = [&] {
            if (!equals.empty())
                tests.push_back(make(Op::equal, std::exchange(equals, {})));
        };
        do {
            accept("is");
            const Op op = comparing_sign().value_or(Op::equal);
            const Tree value = nested(&Parser::sum);
            if (accept("to")) {
                close_equals();
                tests.push_back(between(subject, value, nested(&Parser::sum)));
            } else if (op == Op::equal) {
                if (equals.empty())
                    equals.push_back(subject);
                equals.push_back(value);
            } else {
                close_equals();
                tests.push_back(make(op, {subject, value}));
            }
        } while (accept(","));
        close_equals();
        return make(Op::any_of, std::move(tests));
    }

    Tree sum() {
        Tree tree = product();
        while (const auto op = accept_any({{"+", Op::add}, {"-", Op::subtract}}))
            tree = make(*op, {tree, product()});
        return tree;
    }

    Tree product() {
        Tree tree = signed_power();
        while (const auto op = accept_any({{"*", Op::multiply}, {"/", Op::divide}}))
            tree = make(*op, {tree, signed_power()});
        return tree;
    }

    // A negative number is one constant, which leaves a long list of them a node for each.
    Tree signed_power() {
        if (accept("-")) {
            Tree negated = nested(&Parser::signed_power);
            if (negated->op == Op::constant && negated->constant.type() == Type::number)
                return shared_constant(Value(0) - negated->constant);
            return make(Op::subtract, {constant(0), std::move(negated)});
        }
        accept("+");
        const Tree base = primary();
        if (accept("^"))
            return make(Op::power, {base, nested(&Parser::signed_power)});
        return base;
    }

    Tree primary() {
        if (accept("(")) {
            const Tree inner = expression();
            expect(")");
            return inner;
        }
        const Token token = token_;
        if (token.kind != Token::Kind::constant && token.kind != Token::Kind::name)
            fail("缺少值");
        advance();
        if (token.kind == Token::Kind::constant)
            return shared_constant(token.value);
        if (!accept("("))
            return named(token);
        const Tree tree = call(token);
        expect(")");
        return tree;
    }

    Tree named(const Token& name) {
        if (const ColumnDef* column = definition_.column(name.text)) {
            Expression node{.op = Op::column, .index = static_cast<int>(column - definition_.columns.data())};
            if (accept("[")) {
                node.offset = whole_number();
                expect("]");
                return make(std::move(node));
            }
            return leaf("column:" + QString::number(node.index), [&] { return make(std::move(node)); });
        }
        if (const qsizetype place = place_among(definition_.arguments, name.text); place >= 0)
            return leaf("argument:" + QString::number(place),
                        [&] { return make({.op = Op::argument, .index = static_cast<int>(place)}); });
        if (name.text == u"true" || name.text == u"false")
            return constant(name.text == u"true");
        if (name.text != u"null")
            fail(QString("%1 中没有列 %2").arg(excerpt(definition_.name), excerpt(name.text)), name.position);
        return constant(null);
    }

    Tree call(const Token& name) {
        static const std::map<QString, Op> aggregates{
            {"sum", Op::sum},     {"avg", Op::average}, {"count", Op::count}, {"min", Op::minimum},
            {"max", Op::maximum}, {"first", Op::first}, {"last", Op::last},   {"cumulativesum", Op::running_sum},
        };
        static const std::map<QString, std::pair<Op, int>> special{
            {"if", {Op::choose, 3}},
            {"isnull", {Op::is_null, 1}},
            {"getrow", {Op::row_number, 0}},
            {"currentrow", {Op::current_row, 0}},
            {"rowcount", {Op::row_count, 0}},
            {"page", {Op::page, 0}},
            {"pagecount", {Op::page_count, 0}},
            {"isrownew", {Op::row_is_new, 0}},
            {"isrowmodified", {Op::row_is_modified, 0}},
            {"lookupdisplay", {Op::display, 1}},
        };
        if (name.text == u"case")
            return cases();
        if (const auto found = aggregates.find(name.text); found != aggregates.end())
            return aggregate(found->second);

        Expression node{.op = Op::call};
        if (!at(")"))
            node.operands = list();
        const auto count = std::ssize(node.operands);
        bool fits = false;
        if (const auto found = special.find(name.text); found != special.end()) {
            node.op = found->second.first;
            fits = count == found->second.second && (node.op != Op::display || node.operands[0]->op == Op::column);
        } else if ((node.function = find_function(name.text))) {
            fits = count >= node.function->fewest && count <= node.function->most;
        } else {
            fail("没有函数 " + excerpt(name.text), name.position);
        }
        if (!fits)
            fail(QString("函数 %1 的参数不对").arg(excerpt(name.text)), name.position);
        return make(std::move(node));
    }

    std::vector<Tree> list() {
        std::vector<Tree> all{expression()};
        while (accept(","))
            all.push_back(expression());
        return all;
    }

    // case(x when 1 then 'a' when 2, 3 then 'b' else 'c')
    Tree cases() {
        const Tree subject = expression();
        std::vector<Tree> parts;
        expect("when");
        do {
            parts.push_back(alternatives());
            expect("then");
            parts.push_back(expression());
        } while (accept("when"));
        parts.push_back(accept("else") ? expression() : constant(null));
        return make(Op::with_subject, {subject, make(Op::choose, std::move(parts))});
    }

    // sum(x for group 1 distinct y)
    Tree aggregate(Op op) {
        Expression node{.op = op};
        bool distinct = accept("distinct");
        node.operands.push_back(op == Op::count && accept("*") ? constant(1) : expression());
        if (accept("for")) {
            if (accept("all")) {
                node.range = Expression::Range::all;
            } else if (accept("group")) {
                node.range = Expression::Range::group;
                node.index = whole_number();
            } else if (!accept("page") && !accept("crosstab") && !accept("graph")) {
                fail("缺少 all 或 group");
            }
        }
        distinct |= accept("distinct");
        if (distinct) {
            for (const Tree& key : at(")") ? std::vector{node.operands[0]} : list())
                node.operands.push_back(key);
        }
        return make(std::move(node));
    }

    const QString& rule_;
    const Definition& definition_;
    Token token_;
    qsizetype next_ = 0;
    int nesting_ = 0;
    std::unordered_map<QString, Tree> leaves_;
};

// What holds either of two values.
ValueShape wider(ValueShape a, ValueShape b) {
    if (a.type == Type::null || b.type == Type::null)
        return {a.type == Type::null ? b.type : a.type, -1};
    const int most = std::max(a.places, b.places);
    return {a.type == b.type ? a.type : Type::text, std::min(a.places, b.places) < 0 && most < 2 ? -1 : most};
}

} // namespace

std::shared_ptr<const Expression> compile(const QString& rule, const Definition& definition) {
    return Parser(rule, definition).whole();
}

std::shared_ptr<const Expression> with_own_memos(const std::shared_ptr<const Expression>& rule) {
    std::vector<std::shared_ptr<const Expression>> operands;
    bool has_aggregate = rule->is_aggregate();
    for (const auto& operand : rule->operands) {
        operands.push_back(with_own_memos(operand));
        has_aggregate |= operands.back() != operand;
    }
    if (!has_aggregate)
        return rule;
    auto copy = std::make_shared<Expression>(*rule);
    copy->operands = std::move(operands);
    return copy;
}

ValueShape shape_of(const Expression& node, const std::function<ValueShape(int)>& shape_of_column) {
    std::vector<ValueShape> of;
    for (const Tree& operand : node.operands)
        of.push_back(shape_of(*operand, shape_of_column));
    switch (node.op) {
    case Op::constant: {
        const QString text = node.constant.text();
        const bool is_fraction = node.constant.type() == Type::number && text.contains(u'.');
        return {node.constant.type(), is_fraction ? static_cast<int>(text.section(u'.', 1).size()) : 0};
    }
    case Op::column: return shape_of_column(node.index);
    case Op::argument:
    case Op::subject: return {};
    case Op::call:
        if (node.function == find_function("round") || node.function == find_function("truncate")) {
            const Value places = of.size() > 1 ? node.operands[1]->constant : Value(0);
            return {Type::number, places.is_null() ? -1 : std::max(places.integer(), 0)};
        }
        if (node.function == find_function("abs") || node.function == find_function("coalesce"))
            return of[0];
        return node.function->shape;
    case Op::add: return wider(of[0], of[1]);
    case Op::subtract: return {Type::number, wider(of[0], of[1]).places};
    case Op::multiply:
    case Op::divide:
    case Op::power:
    case Op::average: {
        const int places = wider(of.front(), of.back()).places;
        return {Type::number, places >= 2 ? 2 : places == 0 && node.op == Op::multiply ? 0 : -1};
    }
    case Op::choose: {
        ValueShape shape = of.back();
        for (std::size_t i = 1; i < of.size(); i += 2)
            shape = wider(shape, of[i]);
        return shape;
    }
    case Op::with_subject: return of[1];
    case Op::display: return {Type::text};
    case Op::sum:
    case Op::running_sum: return {Type::number, of[0].places};
    case Op::minimum:
    case Op::maximum:
    case Op::first:
    case Op::last: return of[0];
    default: return {Type::number, 0};
    }
}
