#include "platform/datawindow/select_text.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/datawindow/expression.h"
#include "platform/db/dialect.h"
#include "platform/db/schema.h"

#include <QSet>

namespace {

const QRegularExpression& argument_pattern() {
    // An argument, or with a group the name of a code.
    static const QRegularExpression pattern(R"((?<![:\w]):([a-z_]\w*)(?:\.([a-z_]\w*))?)");
    return pattern;
}

// `text` with blanks for whatever stands inside brackets.
QString outer_level(QString text) {
    int depth = 0;
    for (QChar& character : text) {
        depth -= character == u')';
        const bool inside = depth > 0;
        depth += character == u'(';
        if (inside)
            character = u' ';
    }
    return text;
}

} // namespace

SelectText::SelectText(const QString& select) {
    static const QRegularExpression special(R"('[^']*'|--[^\n]*|/\*.*?\*/|;\s*\z)",
                                            QRegularExpression::DotMatchesEverythingOption);
    text_ = bare_ = select;
    for (QChar& character : bare_)
        character = character.toLower();
    for (const auto& match : special.globalMatch(select)) {
        const qsizetype start = match.capturedStart(), length = match.capturedLength();
        if (select[start] == u'\'') {
            std::fill_n(bare_.begin() + start + 1, length - 2, u' ');
        } else {
            std::fill_n(bare_.begin() + start, length, u' ');
            std::fill_n(text_.begin() + start, length, u' ');
        }
    }
    find_tables();
    find_items();
}

void SelectText::find_tables() {
    static const QRegularExpression source(R"((?:\bfrom\b|\bjoin\b|,)\s*(\w+)\b(?!\.)(?=(?:\s+as)?\s+(\w+)|))");
    // The outer query comes last, so that its aliases hold and its tables stand first.
    for (const QString& text : {bare_, outer_level(bare_)}) {
        QStringList found;
        for (const auto& match : source.globalMatch(text)) {
            const QString table = match.captured(1);
            if (!Schema::instance().table(table))
                continue;
            found << table;
            aliases_[table] = aliases_[match.captured(2)] = table;
        }
        tables_ = found + tables_;
    }
    aliases_.erase(QString());
    tables_.removeDuplicates();
}

void SelectText::find_items() {
    constexpr auto any_line = QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression list(R"(\bselect\b(?:\s+distinct\b)?(.*?)(?:\bfrom\b|\bunion\b|\z))", any_line);
    static const QRegularExpression column(R"(^(?:(\w+)\.)?(?!null\b)([a-z_]\w*)(?:\s+(?:as\s+)?(\w+))?$)");
    static const QRegularExpression named(R"re(^(.*?)(?:\s+as)?\s+"?([^\s"()]+)"?$)re", any_line);
    static const QRegularExpression constant(R"(^(cast\s*\(\s*)?(null|-?[\d.]+|(' *')+)(\s+as\s[\w\s(),]+\))?$)");

    const auto found = list.match(outer_level(bare_));
    for (const QString& text : split_at_commas(bare_.mid(found.capturedStart(1), found.capturedLength(1)))) {
        if (const auto match = column.match(text); match.hasMatch()) {
            const auto alias = aliases_.find(match.captured(1));
            items_.emplace(
                match.captured(match.hasCaptured(3) ? 3 : 2),
                SelectItem{.table = alias == aliases_.end() ? QString() : alias->second, .column = match.captured(2)});
            continue;
        }
        const auto match = named.match(text);
        const QString expression = match.hasMatch() ? match.captured(1) : text;
        const auto kind =
            constant.match(expression).hasMatch() ? SelectItem::Kind::constant : SelectItem::Kind::expression;
        const SelectItem item{.kind = kind, .type = apparent_type(expression)};
        items_.emplace(match.captured(2), item);
        items_.emplace(text, item); // SQLite names an unnamed result by its text.
    }
}

// The first thing in it that has a type decides; in a CASE, the first after THEN.
Type SelectText::apparent_type(const QString& expression) const {
    static const QRegularExpression cast(R"(^cast\b.*\bas\s+(\w+)[\s\d(),]*$)",
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression condition(R"(\bwhen\b.*?\bthen\b)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(R"('|\w+)");
    static const QStringList counting{"count", "sum", "avg", "round", "abs", "length", "row_number", "rank"};
    if (outer_level(expression).contains("||"))
        return Type::text;
    if (const QString type = cast.match(expression).captured(1); !type.isEmpty()) {
        if (type.contains("char") || type == u"text")
            return Type::text;
        return type.contains("date") || type.contains("time") ? Type::datetime : Type::number;
    }
    const QString results = QString(expression).remove(condition);
    for (const auto& match : token.globalMatch(results)) {
        const QString word = match.captured();
        if (word == u"'" || word == u"substr")
            return Type::text;
        if (word[0].isDigit() || counting.contains(word))
            return Type::number;
        if (const SchemaColumn* column = Schema::instance().column(word, tables_))
            return column->type;
    }
    return Type::null;
}

QStringList SelectText::arguments() const {
    QStringList names;
    for (const auto& match : argument_pattern().globalMatch(bare_))
        if (!match.hasCaptured(2))
            names << match.captured(1);
    names.removeDuplicates();
    return names;
}

SelectItem SelectText::item(const QString& name) const {
    const auto found = items_.find(name.toLower());
    return found == items_.end() ? SelectItem{.column = name.toLower()} : found->second;
}

Sql SelectText::bound(const QStringList& names, const Values& values) const {
    QString text;
    Values used;
    qsizetype done = 0;
    for (const auto& match : argument_pattern().globalMatch(bare_)) {
        text += text_.mid(done, match.capturedStart() - done) + u'?';
        done = match.capturedEnd();
        if (match.hasCaptured(2)) {
            used.push_back(named_code(match.captured(1), match.captured(2)));
            continue;
        }
        const qsizetype place = place_among(names, match.captured(1));
        if (place < 0)
            throw Error(QString("未声明的参数 %1。").arg(excerpt(match.captured())));
        used.push_back(place < std::ssize(values) ? values[place] : null);
    }
    return Sql::from_source((text + text_.mid(done)).trimmed(), std::move(used));
}

QStringList SelectText::code_names() const {
    QStringList names;
    for (const auto& match : argument_pattern().globalMatch(bare_))
        if (match.hasCaptured(2))
            names << match.captured(1) + u'.' + match.captured(2);
    names.removeDuplicates();
    return names;
}

Sql bound_condition(const QString& condition) {
    return condition.isEmpty() ? Sql() : SelectText(condition).bound({}, {});
}

std::optional<QStringList> columns_read(const QString& expression, const QString& table) {
    static const QStringList joining{"and",     "or",      "not",     "is",      "null",     "case",     "when", "then",
                                     "else",    "end",     "in",      "between", "like",     "cast",     "as",   "text",
                                     "varchar", "integer", "decimal", "numeric", "datetime", "timestamp"};
    const SchemaTable* row = Schema::instance().table(table);
    const auto is_column = [&](const db::Token& token) {
        return token.kind == db::Token::Kind::word && row && row->column(token.name());
    };
    const std::vector<db::Token> tokens = db::scan(expression);
    QStringList columns;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const db::Token& token = tokens[at];
        if (token.kind == db::Token::Kind::quoted_name)
            return std::nullopt;
        if (token.kind != db::Token::Kind::word)
            continue;
        const QString word = token.name();
        // The table's name only qualifies a column: alone, as in tb_zl_fczlb::text, PostgreSQL takes it for the row.
        if (word == table) {
            if (at + 2 >= tokens.size() || !tokens[at + 1].is(u".") || !is_column(tokens[at + 2]))
                return std::nullopt;
        } else if (is_column(token)) {
            columns << word;
        } else if (!joining.contains(word) && !db::is_row_function(word)) {
            return std::nullopt;
        }
    }
    columns.removeDuplicates();
    return columns;
}

QStringList split_at_commas(const QString& text) {
    QStringList parts(1);
    int depth = 0;
    QChar quote;
    for (const QChar character : text) {
        if (!quote.isNull())
            quote = character == quote ? QChar() : quote;
        else if (character == u'\'' || character == u'"')
            quote = character;
        else
            depth += (character == u'(') - (character == u')');
        if (character == u',' && depth == 0 && quote.isNull())
            parts << QString();
        else
            parts.last() += character;
    }
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

qsizetype place_among(const QStringList& names, const QString& name) {
    const auto found = std::ranges::find_if(
        names, [&](const QString& other) { return name.compare(other, Qt::CaseInsensitive) == 0; });
    return found == names.end() ? -1 : found - names.begin();
}

QStringList distinct_names(const QStringList& names) {
    QStringList distinct;
    QSet<QString> taken;
    for (const QString& name : names) {
        QString candidate = name.toLower();
        for (int number = 2; taken.contains(candidate); ++number)
            candidate = name.toLower() + u'_' + QString::number(number);
        taken.insert(candidate);
        distinct << candidate;
    }
    return distinct;
}
