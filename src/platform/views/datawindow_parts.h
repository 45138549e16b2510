#pragma once

#include "platform/views/presentation.h"

#include <map>

// What a DataWindow shares with its presentations and with no one else.
struct DataWindow::Parts {
    Presentation* rows = nullptr;
    Presentation* preview = nullptr;
    // Of the definition that `rows` was made for.
    QString name;
    Style style = Style::grid;
    // Where the room that its widgets ask for is kept, as long as the version there is this one.
    std::pair<Room*, int> room;

    bool read_only = true;
    std::optional<QStringList> edit_only;
    std::optional<bool> header_sort;
    bool tabs_within_row = false;
    bool goes_through_rows = false;
    bool multiple_selection = false;
    std::vector<DataRow> selection;
    // The current row when the selection was last looked at.
    DataRow followed;

    // What a refused value is told as while the text is accepted in words of the caller's; empty for its own reason.
    QString refusal;
    std::vector<ListCommand> list_commands;
    std::vector<std::function<bool()>> may_leave;
    std::map<Presentation::Click, std::vector<std::function<void(DataRow, const QString&)>>> clicked;
    std::function<bool(DataRow, bool)> fold;
    std::vector<std::pair<QString, std::function<void()>>> buttons;
    std::vector<std::function<void()>> edited;
    std::vector<std::function<void()>> dropped;
    std::vector<std::function<void(const QString&)>> focused;
};
