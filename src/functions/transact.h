#pragma once

#include "platform/datawindow/datastore.h"

// A save: `work` as one transaction, tried again after a conflict with another desk. If the database fails, nothing is
// stored, every grid is as it was, and a Refusal says `failure` with the reason below it, under `title` where the
// window names one for it. Inside another `transact` it is one step of that save, with a failure text of its own.
void transact(const QString& failure, const std::function<void()>& work, const QString& title = {});

// A save as the operator asked for it: its checks, questions and numbers, and then its `transact`. A database that
// fails before any transaction has begun is told as the save's `failure`, with the reason below: nothing has been
// stored. A connection that fails so while an earlier save's commit is still in doubt is told as that doubt.
void as_a_save(const QString& failure, const std::function<void()>& save);

// Told, before the operator is, that a save's commit went unanswered, so that the windows can note which one made it:
// what became of it is told there once the database can say (db::on_doubt_settled).
struct SaveDoubts {
    void (*in_doubt)() = nullptr;
    // Just before a save commits, while its stores still hold what it wrote.
    void (*committing)() = nullptr;
};
inline SaveDoubts save_doubts;

// A save's check that a key which it is about to store is not on file yet: throws `taken` where it is. Another desk may
// store the same key after the check and before this save does; the database's refusal of it by the unique index
// `index` ("<table>_pkey" for the table's key) then throws `taken` as well, up to the end of the save, in place of the
// engine's words, which go to the log.
template <class Taken = Refusal>
void require_free_key(bool free, const QString& index, const Taken& taken);
// The refusal of `index` throws what `thrower` throws, up to the end of the save.
void tell_taken_key_as(const QString& index, std::function<void()> thrower);
// Lets a test step in where another desk may: after a check has found its key free, before the save stores it.
inline std::function<void(const QString& index)> key_found_free;

template <class Taken>
void require_free_key(bool free, const QString& index, const Taken& taken) {
    if (!free)
        throw taken;
    tell_taken_key_as(index, [taken] { throw taken; });
}

// Saves several stores, in this order, all or none.
void save_together(std::initializer_list<std::pair<DataStore*, QString>> stores_and_failures);

// Marks the row deleted in the database, where lists no longer read it, and takes it out of its store. Its other
// pending changes are dropped; those of other rows are not touched. A new row is only taken out.
void retire(DataStore& store, DataRow row, const QString& failure, const QString& title = {});
// The same, but deletes the row from the database, by every column of its store's key.
void delete_alone(DataStore& store, DataRow row, const QString& failure, const QString& title = {});

// Gives the new rows the next codes behind `prefix` (see next_code), from the top down or from the bottom up, and
// returns the last code given, or an empty text. Call it inside the transaction.
enum class Walk { downwards, upwards };
QString number_new_rows(DataStore& store, const QString& key, const QString& prefix, int digits, int first = 1,
                        Walk walk = Walk::downwards);

// Writes who created the row and when, or who changed it, into those of these columns that its store has.
void stamp(DataStore& store, DataRow row);
