#pragma once

#include "platform/db/database.h"

#include <QTemporaryDir>
#include <map>

namespace bench {

// Of 1,000 units, and of 100,000.
enum class Size { small, large };

// The sample offices that are measured on, each made when it is first needed. Opening one connects `sqlca` to it, as
// the super user.
class Offices {
public:
    // Without a directory to keep them in, they last for this run.
    Offices(const QString& kept_in, int large_units);
    ~Offices();

    int units(Size size) const { return size == Size::small ? 1000 : large_units_; }
    // Makes it anew with sample-office, and returns how long that took.
    double make(Size size);
    // Its working directory.
    QString directory(Size size);

    // For work that stores nothing.
    void open(Size size);
    // A copy that may be changed, with as many sales as units and five times as many receipts.
    void open_busy(Size size);
    // The same on the server.
    void open_on_server(Size size);

private:
    QString place_of(Size size) const;
    QString busy_file(Size size);

    QTemporaryDir scratch_;
    QString kept_in_;
    int large_units_;
    std::map<Size, QString> server_databases_;
};

// Connects `sqlca`, as the super user.
void enter_office(const DatabaseAddress& address);

} // namespace bench
