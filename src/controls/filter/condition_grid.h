#pragma once

#include "controls/filter/conditions.h"
#include "platform/views/datawindow.h"

// The grid in which conditions are typed, one a row: d_where, or a definition like it. The value cell offers the names
// of a coded field, and holds nothing but what it shows.
class ConditionGrid : public DataWindow {
public:
    ConditionGrid(const QString& definition_name, int rows, QWidget* parent = nullptr);

    void set_fields(std::vector<FilterField> fields);
    const std::vector<FilterField>& fields() const { return fields_; }
    // Null for a row without a field.
    const FilterField* field_of(DataRow row) const;

    // Takes the row out and adds an empty one at the end.
    void remove_condition(DataRow row);
    // Empties the row where it stands.
    void clear_condition(DataRow row);

protected:
    void offer_values();

private:
    void field_changes(const Edit& edit);

    std::vector<FilterField> fields_;
};

// What a bracket cell makes of whatever is typed into it.
QString as_opening_brackets(const QString& typed);
// Takes the closing brackets off the end of a value and counts them. Those that the value itself opened stay.
int take_closing_brackets(QString& value);
