#pragma once

#include "sales/chart/chart_layout.h"

#include <optional>

// The layouts in tb_xs_xkb: one for each building and property type that has been looked at, and the custom charts.

inline QString building_chart_key(const QString& building, const QString& property_type) {
    return property_type + building;
}

// The stored text of a layout; nothing when there is no such chart. One longer than any layout is not read, but refused
// as one that cannot be read.
std::optional<QString> stored_chart(const QString& key);
// The layout that `text` holds; nothing, once the operator has been told why, when it holds none.
std::optional<ChartLayout> open_chart(const QString& text);

// From the building's live units as they are now.
ChartLayout generate_building_chart(const QString& building, const QString& property_type, const QString& title,
                                    const ChartGeometry& geometry);
// In place of the one stored before.
void store_building_chart(const QString& building, const QString& property_type, const ChartLayout& layout);

// The key of a project's next custom chart. Call it inside the save's transaction.
QString wf_getbm(const QString& project);
// Stores it under its title, and returns its key.
QString add_custom_chart(const QString& project, const ChartLayout& layout);
// Its name stays. Refuses when the chart is gone.
void replace_custom_chart(const QString& key, const ChartLayout& layout);
void delete_custom_chart(const QString& key);

// Makes the view v_<building><property type> anew: one row, with a column for each live unit that is named by its room
// number and holds it. Returns the view's SELECT; "", once the reason was shown, when it cannot be made.
QString wf_create_view(const QString& as_dlbm, const QString& as_wylx);
