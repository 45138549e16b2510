#pragma once

#include <QKeySequence>
#include <array>

// The four moves from one record to another, as the menus name them: a grid makes them by its arrows, a form of several
// records by its own keys, as the arrows there go from field to field.
struct RecordMove {
    enum Kind { first, prior, next, last } kind;
    // Its menu item's object name, and the sheet event that the item sends.
    const char *name, *event;
    // What its item shows: its text, its hint on the status bar, its picture and its text on a toolbar button.
    const char *text, *hint, *picture, *button_text;
    // The grid's key as a menu names it, and the form's.
    const char* grid_key;
    QKeySequence form_key;

    // The record that it goes to from record `current` of `count`; 0 where there is none.
    int to(int current, int count) const;
};

// First, prior, next, last.
const std::array<RecordMove, 4>& record_moves();
