#include "platform/datawindow/columns.h"

#include "platform/core/text.h"
#include "platform/db/database.h"

#include <set>

namespace {

constexpr int max_places = 18;
// How deep a field's computation may go, counting the nodes of its rule and of those of the fields that it reads on the
// way down: what the evaluator's stack takes. Twice as deep as one rule may be.
constexpr int max_computed_nesting = 400;
// What computing each field of a row once costs, in nodes worked out: at most this many times the nodes of all their
// rules, or the few that any layout may take. Computing a field computes what it reads afresh, so a field that many
// others read is paid for by each of them.
constexpr std::int64_t max_work_per_node = 64;
constexpr std::int64_t work_always_allowed = 100'000;

Type type_by_prefix(const QString& name) {
    static const QRegularExpression prefix("(?:^|_)fd([snbid])_");
    const QString letter = prefix.match(name).captured(1);
    if (letter.isEmpty())
        return Type::null;
    return letter == u"s" ? Type::text : letter == u"d" ? Type::datetime : Type::number;
}

// "tb_xs_htb_fds_hth" is the column fds_hth of tb_xs_htb.
SelectItem without_table_prefix(SelectItem item) {
    for (qsizetype cut = item.column.indexOf(u'_'); cut > 0; cut = item.column.indexOf(u'_', cut + 1)) {
        const SchemaTable* table = Schema::instance().table(item.column.left(cut));
        if (table && table->column(item.column.mid(cut + 1)))
            return {.kind = item.kind, .table = table->name, .column = item.column.mid(cut + 1), .type = item.type};
    }
    return item;
}

const std::vector<ResultColumn>& result_columns(const Definition& definition) {
    static std::map<std::pair<QString, bool>, std::vector<ResultColumn>> known;
    const std::pair key(definition.query(), sqlca.is_standalone());
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    std::vector<ResultColumn> columns;
    as_trusted_as(definition,
                  [&] { columns = sqlca.describe(select_text(definition).bound(definition.arguments, {})); });
    if (columns.empty())
        throw Error("这不是查询语句。");
    QStringList names;
    for (const ResultColumn& column : columns)
        names << column.name;
    names = distinct_names(names);
    for (ResultColumn& column : columns)
        column.name = names.takeFirst();
    return known[key] = std::move(columns);
}

// Works out one definition's columns.
class Completer {
public:
    explicit Completer(Definition& definition)
        : definition_(definition), select_(select_text(definition)),
          update_(Schema::instance().table(definition.update)) {}

    std::vector<ColumnBinding> run() {
        if (!update_ && !definition_.update.isEmpty())
            throw Error(QString("没有名为 %1 的表。").arg(excerpt(definition_.update)));
        if (definition_.arguments.isEmpty())
            definition_.arguments = select_.arguments();
        if (!definition_.select.isEmpty())
            add_selected_columns();
        plans_.resize(definition_.columns.size());
        shapes_.resize(plans_.size());
        for (std::size_t i = 0; i < plans_.size(); ++i) {
            if (definition_.columns[i].compute.isEmpty())
                plan_data(definition_.columns[i], plans_[i]);
            else
                plans_[i].compute = compile(definition_.columns[i].compute, definition_);
        }
        check_computation();
        for (std::size_t i = 0; i < plans_.size(); ++i)
            shape_of_column(static_cast<int>(i));
        for (ColumnDef& column : definition_.columns)
            convert_constants(column);
        if (definition_.key.isEmpty() && update_)
            find_key();
        return std::move(plans_);
    }

private:
    SelectItem item_of(const QString& name) const {
        SelectItem item = select_.item(name);
        if (item.kind != SelectItem::Kind::column)
            item.column = name.toLower();
        return without_table_prefix(item);
    }

    // The schema's column that the item reads: that of the table that the SELECT reads it from, of the update table or
    // of a table that the SELECT names. Failing those, the name alone decides; where the tables that have a column of
    // that name differ in its type or places, `in_doubt` is set and the one with the most places is taken, so that no
    // digit is lost.
    const SchemaColumn* in_schema(const SelectItem& item, bool* in_doubt = nullptr) const {
        const Schema& schema = Schema::instance();
        const QStringList read = QStringList{item.table, definition_.update} + select_.tables();
        if (const SchemaColumn* found = schema.column_in(item.column, read))
            return found;
        const std::vector<const SchemaColumn*> named = schema.columns_named(item.column);
        if (named.empty())
            return nullptr;
        if (in_doubt)
            *in_doubt = std::ranges::any_of(named, [&](const SchemaColumn* other) {
                return other->type != named.front()->type || other->places != named.front()->places;
            });
        return *std::ranges::max_element(named, {}, &SchemaColumn::places);
    }

    void add_selected_columns() {
        // Not through definition_.column(), whose guide to the columns each one added puts out of date.
        QSet<QString> listed;
        for (const ColumnDef& column : definition_.columns)
            listed.insert(column.name.toCaseFolded());
        for (const ResultColumn& result : result_columns(definition_)) {
            const SelectItem item = item_of(result.name);
            const SchemaColumn* known = in_schema(item);
            if (known && known->binary && item.kind == SelectItem::Kind::column)
                continue;
            selected_[result.name] = result.type;
            // As a list it goes by the order of the SELECT, whichever columns it shows.
            QString& role = selected_.size() == 1 ? definition_.code : definition_.display;
            if (selected_.size() <= 2 && role.isEmpty())
                role = result.name;
            if (!listed.contains(result.name.toCaseFolded()))
                definition_.columns.push_back({.name = result.name});
        }
    }

    void plan_data(ColumnDef& column, ColumnBinding& plan) const {
        const SelectItem item = item_of(column.name);
        const auto selected = selected_.find(column.name.toLower());
        const bool is_selected = selected != selected_.end();
        if (!is_selected && !definition_.select.isEmpty() && column.type == Type::null)
            throw Error(QString("查询结果中没有列 %1。").arg(excerpt(column.name)));

        if (update_ && (item.table.isEmpty() || item.table == update_->name))
            plan.stored = update_->column(item.column);
        if (plan.stored && plan.stored->binary)
            plan.stored = nullptr;
        plan.exact = item.kind == SelectItem::Kind::column && (is_selected || definition_.select.isEmpty());
        plan.constant = item.kind == SelectItem::Kind::constant;

        if (column.type != Type::null)
            return;
        if (const SchemaColumn* known = in_schema(item, &plan.type_in_doubt); known && !known->binary) {
            column.type = known->type;
            if (column.length == 0)
                column.length = known->width;
            if (column.places < 0 && known->type == Type::number)
                column.places = known->places;
            return;
        }
        // The name comes before the engine, since only one of the engines knows the types of expressions.
        for (const Type type : {type_by_prefix(column.name), is_selected ? selected->second : Type::null, item.type,
                                column.check ? column.check->first.type() : Type::null, Type::text}) {
            if (column.type == Type::null)
                column.type = type;
        }
    }

    // How deep the computation of a rule goes, and how many nodes it works out, the fields that it reads included.
    struct Reach {
        int depth = 0;
        std::int64_t work = 0;
    };

    // Each computed field's, refusing a field that reads itself, or whose computation is too deep. Recursive, but no
    // deeper than the bound: `path` is how deep the field that is being worked out lies below the one that was asked.
    Reach reach_of_column(int index, int path) {
        if (const auto& known = reaches_[index])
            return *known;
        const QString& name = definition_.columns[index].name;
        if (std::exchange(reaching_[index], 1))
            throw Error(QString("计算列 %1 循环引用。").arg(excerpt(name)));
        const Reach reach = reach_of_rule(*plans_[index].compute, path);
        if (reach.depth > max_computed_nesting)
            throw Error(QString("计算列 %1 嵌套太深。").arg(excerpt(name)));
        reaching_[index] = 0;
        return *(reaches_[index] = reach);
    }

    // Each computed field that the rule reads itself is worked out once for a row.
    Reach reach_of_rule(const Expression& rule, int path) {
        std::set<int> read;
        Reach reach = reach_of(rule, path, read);
        for (const int other : read)
            reach.work = std::min(reach.work + reaches_[other]->work, max_work);
        return reach;
    }

    // `read` gathers the computed fields that the rule reads itself, each of which is worked out once for a row.
    Reach reach_of(const Expression& node, int path, std::set<int>& read) {
        if (path > max_computed_nesting)
            throw Error(QString("%1 嵌套太深。").arg(asked_));
        Reach reach{.depth = 1, .work = 1};
        if (node.op == Expression::Op::column && plans_[node.index].compute) {
            reach.depth += reach_of_column(node.index, path + 1).depth;
            read.insert(node.index);
        }
        for (const auto& operand : node.operands) {
            const Reach below = reach_of(*operand, path + 1, read);
            reach.depth = std::max(reach.depth, below.depth + 1);
            reach.work = std::min(reach.work + below.work, max_work);
        }
        return reach;
    }

    // Showing a row computes each of its fields afresh, with what each reads, and so each rule of a page's objects, so
    // that a field that many others read is paid for by each of them. Refuses a definition whose fields and objects
    // together cost more than their rules allow, naming the costliest.
    void check_computation() {
        reaches_.resize(plans_.size());
        reaching_.resize(plans_.size());
        std::int64_t nodes = 0, work = 0, most = -1;
        QString costliest;
        const auto add = [&](const QString& name, const Expression& rule, Reach reach) {
            nodes += nodes_of(rule);
            work = std::min(work + reach.work, max_work);
            if (std::exchange(most, std::max(most, reach.work)) < reach.work)
                costliest = name;
        };
        for (int i = 0; i < std::ssize(plans_); ++i) {
            asked_ = QString("计算列 %1").arg(excerpt(definition_.columns[i].name));
            if (const auto& compute = plans_[i].compute)
                add(asked_, *compute, reach_of_column(i, 0));
        }
        for (const PageObject& object : definition_.objects) {
            asked_ = QString("对象 %1").arg(excerpt(object.name));
            const QString content = object.kind == PageObject::Kind::compute ? object.content : QString();
            for (const QString& text : {content, object.visible, object.colour, object.background, object.border}) {
                if (text.trimmed().isEmpty())
                    continue;
                const auto rule = compile(text, definition_);
                add(asked_, *rule, reach_of_rule(*rule, 0));
            }
        }
        if (work > std::max(max_work_per_node * nodes, work_always_allowed))
            throw Error(QString("%1 要算的其他计算列太多。").arg(costliest));
    }

    static std::int64_t nodes_of(const Expression& node) {
        std::int64_t nodes = 1;
        for (const auto& operand : node.operands)
            nodes += nodes_of(*operand);
        return nodes;
    }

    ValueShape shape_of_column(int index) {
        ColumnDef& column = definition_.columns[index];
        if (shapes_[index])
            return *shapes_[index];
        if (column.places > max_places || column.length < 0)
            throw Error(QString("列 %1 的长度或小数位数无效。").arg(excerpt(column.name)));
        ValueShape shape{column.type, column.places};
        if (const auto& compute = plans_[index].compute) {
            const ValueShape found = shape_of(*compute, [&](int other) { return shape_of_column(other); });
            for (const Type type : {found.type, type_by_prefix(column.name), Type::text}) {
                if (shape.type == Type::null)
                    shape.type = type;
            }
            if (shape.places < 0)
                shape.places = std::min(found.places, max_places);
        }
        column.type = shape.type;
        if (column.mask.isEmpty())
            column.mask = default_mask(shape.type, shape.places);
        return *(shapes_[index] = shape);
    }

    static void convert_constants(ColumnDef& column) {
        const auto convert = [&](Value& value) { value = converted(value, column).value_or(value); };
        convert(column.initial);
        convert(column.lowest);
        convert(column.highest);
        for (auto& [stored, shown] : column.values)
            convert(stored);
        if (column.check) {
            convert(column.check->first);
            convert(column.check->second);
        }
    }

    // None, unless all of the table's key is there.
    void find_key() {
        QStringList key;
        for (const QString& name : update_->key) {
            const auto found = std::ranges::find(plans_, update_->column(name), &ColumnBinding::stored);
            if (found == plans_.end())
                return;
            key << definition_.columns[found - plans_.begin()].name;
        }
        definition_.key = key;
    }

    Definition& definition_;
    const SelectText& select_;
    const SchemaTable* update_;
    std::map<QString, Type> selected_;
    std::vector<ColumnBinding> plans_;
    std::vector<std::optional<ValueShape>> shapes_;
    // Beyond any bound, so that a sum of them cannot overflow.
    static constexpr std::int64_t max_work = std::int64_t(1) << 50;
    std::vector<std::optional<Reach>> reaches_;
    std::vector<char> reaching_;
    // What is being worked out: a field or an object, as a message names it.
    QString asked_;
};

} // namespace

std::vector<ColumnBinding> complete_columns(Definition& definition) {
    try {
        return Completer(definition).run();
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::statement || definition.name.isEmpty())
            throw;
        DatabaseError named(error.cause, QString("数据窗口 %1：%2").arg(excerpt(definition.name), error.text()),
                            error.index, error.detail);
        named.code = error.code;
        named.as_written = error.as_written;
        throw named;
    } catch (const Error& error) {
        throw Error(QString("数据窗口 %1：%2").arg(excerpt(definition.name), error.text()));
    }
}

const CompletedDefinition& completed_definition(const QString& name) {
    static std::map<std::pair<QString, bool>, CompletedDefinition> known;
    std::pair key(name, sqlca.is_standalone());
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    Definition definition = ::definition(name);
    std::vector<ColumnBinding> plans = complete_columns(definition);
    // Each store's copy finds its columns by the same guide.
    definition.place_columns();
    return known.emplace(std::move(key), CompletedDefinition{std::move(definition), std::move(plans)}).first->second;
}

const CompletedDefinition& completed_definition(const Definition& definition) {
    struct Known {
        Definition as_given;
        CompletedDefinition completed;
    };
    static std::map<std::pair<QString, bool>, Known> known;
    Known& last = known[{definition.name, sqlca.is_standalone()}];
    if (last.as_given != definition) {
        Definition completed = definition;
        std::vector<ColumnBinding> plans = complete_columns(completed);
        completed.place_columns();
        last = {definition, {std::move(completed), std::move(plans)}};
    }
    return last.completed;
}

const SelectText& select_text(const Definition& definition) {
    static std::map<QString, SelectText> known;
    const QString query = definition.query();
    return known.try_emplace(query, query).first->second;
}

void as_trusted_as(const Definition& definition, const std::function<void()>& work) {
    if (definition.untrusted)
        sqlca.read_only(work);
    else
        work();
}

QString default_mask(Type type, int places) {
    if (type == Type::datetime)
        return "yyyy-mm-dd";
    if (type != Type::number)
        return {};
    if (places <= 0)
        return places < 0 ? "0.##" : "0";
    return (places > 1 ? "#,##0." : "0.") + QString(places, u'0');
}

QString caption_of(const ColumnDef& column) {
    static const QRegularExpression decoration(R"([\s\x{3000}]|[:：]$)");
    return column.label.isEmpty() ? column.name : column.over + QString(column.label).remove(decoration);
}

QString blank_refusal(const ColumnDef& column) {
    return column.if_blank.isEmpty() ? QString("“%1”不能为空。").arg(caption_of(column)) : column.if_blank;
}

std::optional<Value> converted(const Value& value, const ColumnDef& column) {
    if (column.type != Type::text && value.is_blank())
        return null;
    const auto result = value.as(column.type);
    if (result && result->type() == Type::number && column.places >= 0)
        return Value(result->number().round(column.places));
    return result;
}

void check_bounds(const Value& value, const ColumnDef& column) {
    if (value.type() != Type::number)
        return;
    if (column.lowest.type() == Type::number && value.number() < column.lowest.number())
        throw Refusal(QString("“%1”不能小于 %2。").arg(caption_of(column), column.lowest.text()));
    if (column.highest.type() == Type::number && value.number() > column.highest.number())
        throw Refusal(QString("“%1”不能大于 %2。").arg(caption_of(column), column.highest.text()));
}

void check_fits(const Value& value, int length, int places, const QString& caption) {
    if (length <= 0)
        return;
    if (value.type() == Type::text && gbk_width(value.text()) > length)
        throw Refusal(QString("“%1”太长，最多 %2 个字符（一个汉字算两个）。").arg(caption).arg(length));
    if (value.type() != Type::number)
        return;
    const int digits = length - std::max(places, 0);
    const Decimal whole = value.number().abs().truncate();
    if (!whole.is_zero() && whole.text().size() > digits)
        throw Refusal(QString("“%1”的数值太大，整数部分最多 %2 位。").arg(caption).arg(digits));
}
