#pragma once

#include "platform/views/editors/choices.h"

// A column that the operator can put a condition on.
struct FilterField {
    QString name, caption;
    Type type = Type::text;
    // Of a number; negative where unknown.
    int places = -1;
    // It holds codes and shows their names.
    bool coded = false;
    // What can be picked, no two under one name. For a field that is not coded these are suggestions.
    std::vector<Choice> choices;
};

// The columns and computed fields of `store` that have a heading, in its order, no two under one caption.
std::vector<FilterField> filter_fields(DataStore& store);

// A heading as one word: "合同\n金额：" is 合同_金额.
QString cleaned_caption(QString heading);
