#pragma once

#include "platform/db/database.h"

// What an office took onto the server.
struct OfficeMoved {
    int tables = 0;
    qint64 rows = 0;
    // What its receipts took in, refunds and voids taken off.
    Decimal received;
    // When its rows reached the server: before this run where `earlier`, by a move that was cut off once the server had
    // them, or by another move of the same file at the same time.
    DateTime at;
    bool earlier = false;
    // The one that cyhopl.ini now names, and whether the move's own connection was encrypted.
    QString sslmode;
    bool encrypted = false;
};

// Moves the standalone office of the working directory `directory` onto `server`, an empty database, and makes the
// directory's cyhopl.ini name the server, keeping the old one beside it as `cyhopl-standalone.ini`. Once the server's
// database is found empty and fit to take it, the file is brought up to this version, as opening it would, and is
// otherwise left as it was. A database that an earlier move of this same file filled is taken as it is, and only the
// settings are written. Throws Refusal, saying why, when the directory holds no standalone office, another program has
// it open, the file is damaged, or the server cannot be reached, is not empty or cannot take the office; then nothing
// has changed on the server. `progress` is told how far the copy has come, `upgrading` how far the file's upgrade
// has, and `waiting` how long the upgrade has waited for another desk or program that holds the file, as
// Database::open tells them. Leaves `sqlca` closed.
OfficeMoved move_office(const QString& directory, const DatabaseAddress& server,
                        const std::function<void(const Database::Filling&)>& progress = {},
                        const std::function<void(const Database::Upgrading&)>& upgrading = {},
                        const std::function<void(const Database::UpgradeWait&)>& waiting = {});
