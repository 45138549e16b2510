#pragma once

#include "platform/datawindow/definition.h"
#include "platform/datawindow/expression.h"
#include "platform/datawindow/select_text.h"
#include "platform/db/schema.h"

// Where a column's values come from and where they go.
struct ColumnBinding {
    std::shared_ptr<const Expression> compute;
    // Its column of the update table.
    const SchemaColumn* stored = nullptr;
    // The SELECT yields that column as it is, so an update can match on its old value.
    bool exact = false;
    // The SELECT only makes room for it.
    bool constant = false;
    // Its type was taken from the schema by its name alone, and the tables that have a column of that name differ in
    // its type or places. A definition of the program declares such a column's type.
    bool type_in_doubt = false;
};

// Adds the columns that the SELECT yields, and fills in types, masks, arguments and the key. Returns a plan for each
// column. Throws Error.
std::vector<ColumnBinding> complete_columns(Definition& definition);

// Rules compiled against one completed definition, by their text. Each store that still has that definition takes them
// with memos of its own.
using CompiledRules = QHash<QString, std::shared_ptr<const Expression>>;

// Where a store finds the columns of a definition: by name, and in the rows that it starts with.
struct StorePlaces {
    // By the lower-cased name.
    QHash<QString, int> indexes;
    // The places of the cells of new rows by the columns' case-folded names, and each column's place; -1 for a
    // computed field.
    QHash<QString, int> cells;
    std::vector<int> places;
};
StorePlaces places_of(const Definition& definition);

struct CompletedDefinition {
    Definition definition;
    std::vector<ColumnBinding> plans;
    std::shared_ptr<CompiledRules> rules = std::make_shared<CompiledRules>();
    // Worked out once for all the stores that take it.
    StorePlaces places = places_of(definition);
};
// One of the program's own definitions, completed once for each engine. What completing it asks the database, the
// columns of its SELECT, is asked once for each engine too, as every database of this program has the same schema. A
// store takes a copy of the definition, which it may change, and plans of its own.
const CompletedDefinition& completed_definition(const QString& name);
// Any other named definition, a layout of the form library say, completed again only when it differs from the one last
// completed under its name for this engine. The reference holds until the next call for that name.
const CompletedDefinition& completed_definition(const Definition& definition);

const SelectText& select_text(const Definition& definition);
// Runs `work` with what the definition is allowed to do to the database.
void as_trusted_as(const Definition& definition, const std::function<void()>& work);

QString default_mask(Type type, int places);
// What messages call a column.
QString caption_of(const ColumnDef& column);
// What a required column says when it is left blank: its own text, else that it may not be empty.
QString blank_refusal(const ColumnDef& column);
// `value` in the column's type and places; nothing when it does not convert.
std::optional<Value> converted(const Value& value, const ColumnDef& column);
// Throws Refusal, naming the column, when a number lies below its `lowest` or above its `highest`.
void check_bounds(const Value& value, const ColumnDef& column);
// Throws Refusal when a text is wider than `length`, or a number has more digits.
void check_fits(const Value& value, int length, int places, const QString& caption);
