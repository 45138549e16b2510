#pragma once

#include "platform/datawindow/definition.h"

#include <functional>
#include <map>
#include <memory>

// What is known of a value before there is one. Negative places are unknown.
struct ValueShape {
    Type type = Type::null;
    int places = -1;
};

// A function of its arguments alone.
struct RuleFunction {
    std::function<Value(const Values&)> call;
    ValueShape shape;
    int fewest = 0, most = 99;
    // Otherwise a null argument makes the result null.
    bool takes_null = false;
};

// Null for an unknown name.
const RuleFunction* find_function(const QString& name);
const std::function<std::vector<Values>(const Values&)>* find_source(const QString& name);
// The code that the SQL of a definition writes :group.name; throws Error for a name that nobody gave.
QString named_code(const QString& group, const QString& name);

// A compiled rule: an operation and its operands.
struct Expression {
    // clang-format off
    // `equal` of more than two operands tells whether the first equals any of the others.
    enum class Op {
        constant, column, argument, call,
        add, subtract, multiply, divide, power,
        equal, unequal, less, less_or_equal, greater, greater_or_equal, like, is_null,
        all_of, any_of, negation,
        // Whether a value lies between two others, them included.
        between,
        // Conditions and their results in turn, then the result for none of them.
        choose,
        // The value that `subject` stands for, then a `choose`.
        with_subject, subject,
        row_number, current_row, row_count, page, page_count, row_is_new, row_is_modified, display,
        // What is gathered, then whatever tells distinct rows apart.
        sum, average, count, minimum, maximum, first, last, running_sum,
    };
    // clang-format on
    // Which rows an aggregate covers.
    enum class Range { all, group, scope };

    Op op = Op::constant;
    std::vector<std::shared_ptr<const Expression>> operands;
    Value constant;
    // A column's or argument's place; a group's level.
    int index = 0;
    // "column[-1]" reads the row before.
    int offset = 0;
    const RuleFunction* function = nullptr;
    Range range = Range::scope;
    int height = 1;

    // An aggregate's results by first and last row, which hold until a column that it reads changes.
    struct Memo {
        std::optional<std::vector<int>> reads;
        bool reads_anything = false;
        std::uint64_t stamp = 0;
        std::map<std::pair<int, int>, Values> results;
    };
    // Made when an aggregate is first worked out, so that the many other nodes of a long rule hold none; a copy of the
    // node starts without one.
    class MemoSlot {
    public:
        MemoSlot() = default;
        MemoSlot(const MemoSlot&) {}
        MemoSlot(MemoSlot&&) = default;
        MemoSlot& operator=(const MemoSlot&) {
            memo_.reset();
            return *this;
        }
        MemoSlot& operator=(MemoSlot&&) = default;
        ~MemoSlot() = default;
        Memo& get() const {
            if (!memo_)
                memo_ = std::make_unique<Memo>();
            return *memo_;
        }

    private:
        mutable std::unique_ptr<Memo> memo_;
    };
    MemoSlot memo;

    bool is_aggregate() const { return op >= Op::sum; }
};

// Throws Error, with the position of the fault.
std::shared_ptr<const Expression> compile(const QString& rule, const Definition& definition);
ValueShape shape_of(const Expression& expression, const std::function<ValueShape(int column)>& shape_of_column);
// The same rule with empty memos, sharing every part that has no aggregate: for another store, whose aggregates must
// neither see nor keep the first one's results.
std::shared_ptr<const Expression> with_own_memos(const std::shared_ptr<const Expression>& rule);
