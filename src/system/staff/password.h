#pragma once

#include "platform/core/value.h"

// Passwords are case-blind: every function here but f_passstring folds the typed text to capitals itself.

// What `fds_pass` holds for a password: a salted Argon2id hash, or the empty text for the empty password. It takes a
// noticeable moment, so work it out before the transaction.
QString stored_password(const QString& typed);

// Whether `typed` is that person's password. A null password matches nothing, and a hash that this program makes lets
// in only what was typed. One that is still stored in the older, reversible form, or as the hash of that form, is
// checked as the older form was, where "?" stands for itself and for every letter that GBK lacks; so is a hash that an
// office kept from before version 12, which an earlier upgrade may have made of the older form with its "?", and which
// lets in what was typed as well. A login never takes from the others what the older form let in: only the reversible
// form is replaced, by its hash, when it matches.
bool check_password(const QString& operator_code, const QString& typed);

// The older stored form, which is only read any more.
QString f_passstring(const QString& as_pass);

// Tests hash at the lowest cost.
inline bool cheap_password_hashes = false;
