#include "platform/db/schema.h"

#include "platform/core/error.h"
#include "platform/db/tokens.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>

using db::Token;
using db::Tokens;

namespace {

// Walks through one statement, stepping over comments.
class Reader {
public:
    explicit Reader(Tokens tokens) : tokens_(tokens) { skip_comments(); }

    bool done() const { return at_ == tokens_.size(); }
    Tokens rest() const { return tokens_.subspan(at_); }

    const Token& next() {
        if (done())
            fail("语句不完整");
        const Token& token = tokens_[at_++];
        skip_comments();
        return token;
    }

    bool sees(QStringView word) const { return !done() && tokens_[at_].is(word); }

    bool take(QStringView word) {
        if (!sees(word))
            return false;
        next();
        return true;
    }

    void expect(QStringView word) {
        if (!take(word))
            fail("缺少 " + word.toString());
    }

    // What the next pair of brackets holds.
    Tokens bracket() {
        if (!sees(u"("))
            fail("缺少 (");
        const std::size_t open = at_;
        at_ = db::closing_bracket(tokens_, open);
        const Tokens inner = tokens_.subspan(open + 1, at_ - open - 1);
        next();
        return inner;
    }

    QStringList list() {
        QStringList items;
        for (Tokens item : db::split(bracket(), u","))
            items << db::spelled(item);
        return items;
    }

    // Up to `word`, which is left to be read.
    Tokens until(QStringView word) {
        const std::size_t start = at_;
        while (!sees(word))
            next();
        return tokens_.subspan(start, at_ - start);
    }

    // The statements between "begin" and the closing "end".
    QStringList body() {
        expect(u"begin");
        QStringList statements;
        for (Tokens statement : db::split(rest().first(rest().size() - 1), u";"))
            statements << db::spelled(statement);
        statements.removeAll(QString());
        return statements;
    }

    [[noreturn]] void fail(const QString& problem) const {
        throw Error(QString("数据库定义有误（%1）：%2").arg(problem, db::spelled(tokens_).left(200)));
    }

private:
    void skip_comments() {
        while (!done() && tokens_[at_].kind == Token::Kind::comment)
            ++at_;
    }

    Tokens tokens_;
    std::size_t at_ = 0;
};

// Each with the comments above it. A body's own semicolons do not end its rule or macro: "; end;" does.
std::vector<Tokens> statements_of(Tokens tokens) {
    std::vector<Tokens> statements;
    std::size_t start = 0;
    bool in_body = false;
    const Token* previous = nullptr;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::comment)
            continue;
        if (token.is(u"begin")) {
            in_body = true;
        } else if (in_body) {
            in_body = !(previous->is(u";") && token.is(u"end"));
        } else if (token.is(u";")) {
            statements.push_back(tokens.subspan(start, i - start));
            start = i + 1;
        }
        previous = &token;
    }
    if (const Reader unfinished(tokens.subspan(start)); !unfinished.done())
        unfinished.fail("缺少 ;");
    return statements;
}

void add_comment(QString& comment, const Token& token) {
    if (!comment.isEmpty())
        comment += ' ';
    comment += token.text.mid(2).trimmed();
}

// The unbroken run of comment lines right above the statement.
QString comment_above(Tokens statement) {
    QString comment;
    for (std::size_t i = 0; statement[i].kind == Token::Kind::comment; ++i) {
        add_comment(comment, statement[i]);
        if (!statement[i].starts_line ||
            QStringView(statement[i].text.end(), statement[i + 1].text.begin()).count(u'\n') > 1)
            comment.clear();
    }
    return comment;
}

void read_type(Reader& reader, SchemaColumn& column) {
    const Token& type = reader.next();
    if (type.is_any({u"varchar", u"decimal"})) {
        const QStringList sizes = reader.list();
        column.type = type.is(u"decimal") ? Type::number : Type::text;
        column.width = sizes.value(0).toInt();
        column.places = sizes.value(1).toInt();
    } else if (type.is_any({u"integer", u"flag", u"serial"})) {
        column.type = Type::number;
        column.whole = true;
        column.width = type.is(u"flag") ? 1 : 10;
        column.generated = type.is(u"serial");
        if (type.is(u"flag"))
            column.default_value = "0";
    } else if (type.is(u"datetime")) {
        column.type = Type::datetime;
    } else if (type.is(u"blob")) {
        column.binary = true;
    } else if (!type.is(u"text")) {
        reader.fail("未知类型 " + type.name());
    }
}

SchemaColumn read_column(Reader& reader) {
    SchemaColumn column{.name = reader.next().name()};
    read_type(reader, column);
    while (!reader.done()) {
        if (reader.take(u"not")) {
            reader.expect(u"null");
            column.nullable = false;
        } else if (reader.take(u"default")) {
            column.default_value = reader.take(u"-") ? "-" : "";
            column.default_value += reader.take(u"now") ? QStringView(u"now()") : reader.next().text;
        } else {
            reader.expect(u"kept");
            column.kept = true;
        }
    }
    column.has_default = !column.default_value.isEmpty();
    return column;
}

SchemaTable read_table(Reader& reader) {
    SchemaTable table{.name = reader.next().name()};
    for (Tokens item : db::split(reader.bracket(), u",")) {
        // A comment at the end of a line stands after the comma, but belongs to the column before it.
        if (!item.empty() && item[0].kind == Token::Kind::comment && !item[0].starts_line) {
            if (!table.columns.empty())
                add_comment(table.columns.back().comment, item[0]);
            item = item.subspan(1);
        }
        Reader line(item);
        if (line.take(u"primary")) {
            line.expect(u"key");
            table.key = line.list();
        } else if (!line.done()) {
            table.columns.push_back(read_column(line));
            for (const Token& token : item)
                if (token.kind == Token::Kind::comment)
                    add_comment(table.columns.back().comment, token);
        }
    }
    for (SchemaColumn& column : table.columns) {
        column.nullable &= !table.key.contains(column.name);
        if (column.generated && table.key != QStringList{column.name})
            reader.fail("serial 字段必须单独作主键");
    }
    return table;
}

// Statements that several rules share.
struct Macro {
    QStringList parameters;
    QStringList statements;
};

QString with_arguments(const QString& statement, const Macro& macro, const QStringList& arguments) {
    QString text;
    const std::vector<Token> tokens = db::scan(statement);
    for (const Token& token : tokens) {
        if (token.after_blank)
            text += ' ';
        if (token.kind != Token::Kind::macro_parameter)
            text += token.text;
        else if (const qsizetype place = macro.parameters.indexOf(token.text.mid(1)); place >= 0)
            text += '(' + arguments[place] + ')';
        else
            Reader(tokens).fail("未知参数 " + token.name());
    }
    return text;
}

QStringList expanded(const QStringList& statements, const QHash<QString, Macro>& macros) {
    QStringList result;
    for (const QString& statement : statements) {
        const std::vector<Token> tokens = db::scan(statement);
        Reader reader(tokens);
        if (!reader.take(u"call")) {
            result << statement;
            continue;
        }
        const auto macro = macros.find(reader.next().name());
        const QStringList arguments = reader.list();
        if (macro == macros.end() || macro->parameters.size() != arguments.size())
            reader.fail("没有这样的宏");
        for (const QString& inner : macro->statements)
            result << expanded({with_arguments(inner, *macro, arguments)}, macros);
    }
    return result;
}

SchemaRule read_rule(Reader& reader) {
    SchemaRule rule{.name = reader.next().name()};
    rule.before = reader.take(u"before");
    if (!rule.before)
        reader.expect(u"after");
    rule.on_insert = reader.take(u"insert");
    if (!rule.on_insert)
        reader.expect(u"update");
    if (reader.take(u"of"))
        for (Tokens column : db::split(reader.until(u"on"), u","))
            rule.columns << db::spelled(column);
    reader.expect(u"on");
    rule.table = reader.next().name();
    if (reader.take(u"when"))
        rule.condition = db::spelled(reader.until(u"begin"));
    rule.statements = reader.body();
    return rule;
}

QStringList resource_sources() {
    QStringList paths;
    // Picked by their ending rather than by a name filter, which Qt would match as a regular expression: the start
    // needs no other, and would map PCRE2 and its compiler for it (docs/speed.md).
    for (QDirIterator files(":/", QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        if (const QString path = files.next(); path.endsWith(".sql", Qt::CaseInsensitive))
            paths << path;
    paths.sort();
    QStringList sources;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error("无法读取数据库定义：" + path);
        sources << QString::fromUtf8(file.readAll());
    }
    return sources;
}

} // namespace

struct Schema::Contents {
    std::vector<SchemaTable> tables;
    QSet<QString> views;
    QSet<QString> view_columns;
    QStringList view_statements;
    QStringList insert_statements;
    std::vector<SchemaStep> steps;
    // Only the installer needs the rules, so they are not taken apart at every start.
    QStringList rule_sources;
    QHash<QString, Macro> macros;
    // The keys point into `tables`.
    QHash<QStringView, SchemaTable*> table_by_name;
    QHash<QStringView, const SchemaColumn*> first_column_by_name;

    // Returns false for an index, which must wait until every table is there.
    bool add(Tokens statement) {
        Reader reader(statement);
        if (reader.sees(u"insert")) {
            insert_statements << source_of(reader.rest());
            return true;
        }
        reader.expect(u"create");
        if (reader.take(u"table")) {
            tables.push_back(read_table(reader));
            tables.back().comment = comment_above(statement);
        } else if (reader.take(u"view")) {
            add_view(reader, statement);
        } else if (reader.take(u"rule")) {
            rule_sources << source_of(reader.rest());
        } else if (reader.take(u"step")) {
            reader.expect(u"to");
            bool is_number = false;
            const int version = reader.next().text.toInt(&is_number);
            if (!is_number)
                reader.fail("缺少版本号");
            steps.push_back({version, reader.body()});
        } else if (reader.take(u"macro")) {
            Macro& macro = macros[reader.next().name()];
            macro.parameters = reader.list();
            macro.statements = reader.body();
        } else {
            return false;
        }
        return true;
    }

    void add_view(Reader& reader, Tokens statement) {
        views << reader.next().name();
        view_statements << source_of(statement);
        const Tokens select = reader.rest();
        for (std::size_t i = 2; i < select.size(); ++i)
            if (select[i - 1].is(u"as") && select[i].kind == Token::Kind::word)
                view_columns << select[i].name();
    }

    void add_index(Tokens statement) {
        Reader reader(statement);
        reader.expect(u"create");
        SchemaIndex index{.unique = reader.take(u"unique")};
        reader.expect(u"index");
        index.name = reader.next().name();
        reader.expect(u"on");
        SchemaTable* table = table_by_name.value(reader.next().text);
        if (!table)
            reader.fail("没有这个表");
        index.columns = reader.list();
        if (!reader.done()) {
            reader.expect(u"where");
            index.condition = db::spelled(reader.rest());
        }
        table->indexes.push_back(std::move(index));
    }

    void index_names() {
        for (SchemaTable& table : tables) {
            table_by_name.insert(table.name, &table);
            for (const SchemaColumn& column : table.columns)
                if (!first_column_by_name.contains(column.name))
                    first_column_by_name.insert(column.name, &column);
        }
    }

    static QString source_of(Tokens tokens) {
        return QStringView(tokens.front().text.begin(), tokens.back().text.end()).toString();
    }
};

const SchemaColumn* SchemaTable::column(QStringView name) const {
    const auto found = std::ranges::find_if(columns, [name](const SchemaColumn& each) { return each.name == name; });
    return found == columns.end() ? nullptr : &*found;
}

bool SchemaTable::is_twins_column(QStringView name) {
    return name == u"fds_cfbm" || name == u"fdi_cfbm";
}

std::vector<const SchemaIndex*> SchemaTable::twins_indexes() const {
    std::vector<const SchemaIndex*> found;
    for (const SchemaIndex& index : indexes)
        if (index.unique && !index.columns.isEmpty() && is_twins_column(index.columns.back()))
            found.push_back(&index);
    return found;
}

const Schema& Schema::instance() {
    static const Schema schema(resource_sources());
    return schema;
}

Schema::Schema(const QStringList& sources) {
    auto contents = std::make_shared<Contents>();
    std::vector<std::vector<Token>> indexes;
    for (const QString& source : sources) {
        const std::vector<Token> tokens = db::scan(source, db::Comments::keep);
        for (Tokens statement : statements_of(tokens))
            if (!contents->add(statement))
                indexes.emplace_back(statement.begin(), statement.end());
    }
    contents->index_names();
    for (const std::vector<Token>& index : indexes)
        contents->add_index(index);
    contents_ = std::move(contents);
}

const std::vector<SchemaTable>& Schema::tables() const {
    return contents_->tables;
}
const SchemaTable* Schema::table(QStringView name) const {
    return contents_->table_by_name.value(name);
}
bool Schema::has_view(QStringView name) const {
    return contents_->views.contains(name.toString());
}
bool Schema::has_view_column(QStringView name) const {
    return contents_->view_columns.contains(name.toString());
}
const QStringList& Schema::view_statements() const {
    return contents_->view_statements;
}
const QStringList& Schema::insert_statements() const {
    return contents_->insert_statements;
}
const std::vector<SchemaStep>& Schema::steps() const {
    return contents_->steps;
}

const SchemaColumn* Schema::column(QStringView name, const QStringList& preferred) const {
    const SchemaColumn* found = column_in(name, preferred);
    return found ? found : contents_->first_column_by_name.value(name);
}

const SchemaColumn* Schema::column_in(QStringView name, const QStringList& tables) const {
    for (const QString& table_name : tables)
        if (const SchemaTable* candidate = table(table_name))
            if (const SchemaColumn* found = candidate->column(name))
                return found;
    return nullptr;
}

std::vector<const SchemaColumn*> Schema::columns_named(QStringView name) const {
    std::vector<const SchemaColumn*> found;
    for (const SchemaTable& table : contents_->tables)
        if (const SchemaColumn* column = table.column(name))
            found.push_back(column);
    return found;
}

std::vector<SchemaRule> Schema::rules() const {
    std::vector<SchemaRule> rules;
    for (const QString& source : contents_->rule_sources) {
        const std::vector<Token> tokens = db::scan(source);
        Reader reader(tokens);
        SchemaRule rule = read_rule(reader);
        const SchemaTable* watched = table(rule.table);
        if (!watched || !std::ranges::all_of(rule.columns, [&](const QString& name) { return watched->column(name); }))
            reader.fail("没有这个表或字段");
        rule.statements = expanded(rule.statements, contents_->macros);
        rules.push_back(std::move(rule));
    }
    return rules;
}
