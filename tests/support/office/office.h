#pragma once

#include "database/codes.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

using testing::ElementsAre;
using testing::IsEmpty;

// A newly set-up office, in which the super user sits at a desk.
class Office : public DatabaseTest {
protected:
    Office();

    // Adds an operator who holds just these rights, and returns his code.
    QString add_operator(const QString& number, const QString& name, const QStringList& rights = {});
    // Puts that operator at the desk, as the login would.
    void sit_down(const QString& operator_code);

    Desk desk;
};
