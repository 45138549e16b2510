#pragma once

#include <QString>
#include <stdexcept>

// Something went wrong that the running action cannot mend. It ends the action and reaches the runtime-error window.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

// An action that is turned down for a reason the operator can read. Thrown where no box may open, as inside a
// transaction: the transaction rolls back and the text is shown in a plain message box.
class Refusal : public Error {
public:
    using Error::Error;
};
