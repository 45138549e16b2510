#pragma once

#include <QString>
#include <source_location>
#include <stdexcept>

// Something went wrong that the running action cannot mend. It ends the action and reaches the runtime-error window.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text, std::source_location where = std::source_location::current())
        : std::runtime_error(text.toStdString()), where(where) {}
    QString text() const { return QString::fromUtf8(what()); }
    // The text, and whatever more there is to tell below it.
    virtual QString reason() const { return text(); }
    // Where it was raised.
    std::source_location where;
};

// An action that is turned down for a reason the operator can read. It ends the action, rolls back its transaction, and
// only then shows as a plain message box; so one check serves before a save, inside it, and in a cell's handler.
// With an empty text nothing is shown.
class Refusal : public Error {
public:
    explicit Refusal(const QString& text = {}, QString detail = {},
                     std::source_location where = std::source_location::current())
        : Error(text, where), detail(std::move(detail)) {}
    // Shown in smaller type below the text.
    QString detail;
    // The title of its box, where a window names one of its own.
    QString title;
    // Its box warns, unless it is a notice: the plain box with the information icon, in which every refusal of a
    // right is told.
    bool notice = false;
    // It was refused for what another desk stored after the window read it: once told, the window shows what is
    // stored.
    bool stale = false;
};

inline void require(bool condition, const QString& refusal) {
    if (!condition)
        throw Refusal(refusal);
}

// The same, for a check of what another desk may have stored since the window read it.
inline void require_current(bool condition, const QString& refusal, const QString& detail = {}) {
    if (condition)
        return;
    Refusal stale(refusal, detail);
    stale.stale = true;
    throw stale;
}

// One of the two: `require_current` where the window still shows the record as the condition would have it, so that
// only another desk can have stored it otherwise since the window read it.
inline void require_as_shown(bool condition, const QString& refusal, bool shown_so) {
    if (shown_so)
        require_current(condition, refusal);
    require(condition, refusal);
}

// The cause told wherever something from outside nests deeper than its reader goes: an expression, a definition, a
// stored layout, a document's parts.
inline QString nested_too_deep() {
    return "嵌套太深";
}
