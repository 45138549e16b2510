#include "functions/transact.h"

#include "functions/globals.h"
#include "functions/server.h"
#include "platform/db/connection.h"
#include "platform/runtime/messages.h"

#include <map>

namespace {

// The failure text of the innermost step that the database refused.
QString failed_step;

// What the checks of the save in hand throw for a key that another desk took after them, by the unique index.
std::map<QString, std::function<void()>> taken_keys;
int saves_open = 0;

// A save from its checks to its end; the outermost forgets what its checks said of their keys.
class OpenSave {
public:
    OpenSave() { ++saves_open; }
    ~OpenSave() {
        if (--saves_open == 0)
            taken_keys.clear();
    }
    OpenSave(const OpenSave&) = delete;
    OpenSave& operator=(const OpenSave&) = delete;
};

// A key refused as taken is told as the check of that key tells it, and the engine's words go to the log.
void tell_as_taken(const DatabaseError& error) {
    if (error.cause != DatabaseError::Cause::constraint || error.index.isEmpty())
        return;
    const auto check = taken_keys.find(error.index);
    if (check == taken_keys.end())
        return;
    qWarning("%s", qUtf8Printable(error.reason()));
    check->second();
}

void step(const QString& failure, const std::function<void()>& work) {
    try {
        work();
    } catch (const DatabaseError&) {
        if (failed_step.isEmpty())
            failed_step = failure;
        throw;
    }
}

} // namespace

void tell_taken_key_as(const QString& index, std::function<void()> thrower) {
    taken_keys.insert_or_assign(index, std::move(thrower));
    if (key_found_free)
        key_found_free(index);
}

void transact(const QString& failure, const std::function<void()>& work, const QString& title) {
    if (sqlca.in_transaction())
        return step(failure, work);
    const OpenSave open;
    bool committed = false, committing = false;
    try {
        failed_step.clear();
        sqlca.transaction_with_new_keys([&] {
            failed_step.clear();
            committing = false;
            work();
            committing = true;
            if (save_doubts.committing)
                save_doubts.committing();
            sqlca.on_commit_first([&committed] { committed = true; });
        });
    } catch (const DatabaseError& error) {
        // A handler that waited for the commit has failed. Told that the save had, the operator would enter it again.
        if (committed) {
            const Refusal told = refusal_for(error, "数据已经保存，但窗口未能刷新。");
            return warning(told.text(), told.detail);
        }
        // An earlier save that went unanswered was kept, and this may be that one again: the windows have said so.
        if (dynamic_cast<const db::CommitKept*>(&error))
            throw Refusal();
        // The commit went out unanswered: no step is known to have failed, and the whole save may have been kept.
        const bool in_doubt = dynamic_cast<const db::CommitInDoubt*>(&error) != nullptr;
        if (in_doubt && save_doubts.in_doubt)
            save_doubts.in_doubt();
        if (!committing)
            tell_as_taken(error);
        // A commit that was refused is the whole save's failure, not that of its first step.
        Refusal refusal = refusal_for(error, in_doubt                ? "无法确定是否已经保存！"
                                             : committing            ? "保存失败！"
                                             : failed_step.isEmpty() ? failure
                                                                     : failed_step);
        refusal.title = title;
        throw refusal;
    }
}

void as_a_save(const QString& failure, const std::function<void()>& save) {
    // Its checks, which may read the database before its transaction, look at what is stored: what became of an earlier
    // save whose commit went unanswered is asked first, as its transaction would ask as it began.
    try {
        sqlca.settle_doubt_first();
    } catch (const db::CommitKept&) {
        throw Refusal();
    } catch (const db::StillInDoubt& doubt) {
        throw refusal_for(doubt, failure);
    }
    // What an earlier check said of its key, in a save that never came, is no word of this one.
    if (saves_open == 0)
        taken_keys.clear();
    const OpenSave open;
    const db::PartOfASave checks;
    const std::uint64_t begun = sqlca.transactions_begun();
    try {
        save();
    } catch (const db::CommitKept&) {
        // A save in doubt, found kept as this one began, or not yet known: each is told in words of its own.
        throw;
    } catch (const db::StillInDoubt&) {
        throw;
    } catch (const DatabaseError& error) {
        tell_as_taken(error);
        // Once a transaction has begun, it tells its own failures; what fails after its commit is no failed save.
        using enum DatabaseError::Cause;
        if (sqlca.transactions_begun() != begun || sqlca.in_transaction() ||
            (error.cause != connection && error.cause != conflict && error.cause != rule))
            throw;
        // While the server cannot yet say what became of a save whose commit went unanswered, it is that which stops
        // this one, as it would have at its transaction's beginning: a window's reads meet it first.
        if (error.cause == connection && sqlca.in_doubt())
            throw refusal_for(db::StillInDoubt(), failure);
        throw refusal_for(error, failure);
    }
}

void save_together(std::initializer_list<std::pair<DataStore*, QString>> stores_and_failures) {
    transact(stores_and_failures.begin()->second, [&] {
        for (const auto& [store, failure] : stores_and_failures)
            transact(failure, [store] { store->save(); });
    });
}

namespace {

// The stored row that `row` was read as, by every column of the key.
Sql stored_row(const DataStore& store, DataRow row) {
    const Definition& definition = store.definition();
    if (definition.key.isEmpty())
        throw Error(QString("数据窗口 %1 没有主键，不能单独删除一行。").arg(definition.name));
    Sql same_row;
    for (const QString& key : definition.key)
        same_row = same_row && "{} = ?"_sql(Sql::column(key), row.original(key));
    return same_row;
}

} // namespace

void retire(DataStore& store, DataRow row, const QString& failure, const QString& title) {
    if (!row.is_new()) {
        const Sql same_row = stored_row(store, row);
        transact(
            failure,
            [&] {
                require(sqlca.update(store.definition().update, {{"fdb_scbs", 1}}, same_row) == 1, failure);
            },
            title);
    }
    store.discard_row(row);
}

void delete_alone(DataStore& store, DataRow row, const QString& failure, const QString& title) {
    if (!row.is_new()) {
        const Sql same_row = stored_row(store, row);
        transact(
            failure,
            [&] {
                sqlca.execute(Sql::from_source("delete from") + Sql::table(store.definition().update) + "where"_sql +
                              same_row);
            },
            title);
    }
    store.discard_row(row);
}

QString number_new_rows(DataStore& store, const QString& key, const QString& prefix, int digits, int first, Walk walk) {
    std::vector<DataRow> fresh;
    for (const Buffer buffer : {Buffer::primary, Buffer::filtered})
        std::ranges::copy_if(store.rows(buffer), std::back_inserter(fresh),
                             [](DataRow row) { return row.status() == Status::fresh_modified; });
    if (walk == Walk::upwards)
        std::ranges::reverse(fresh);
    QString code;
    for (const DataRow row : fresh) {
        code = code.isEmpty() ? next_code(store.definition().update, key, prefix, digits, first)
                              : code_after(code, digits);
        row.set(key, code);
    }
    return code;
}

void stamp(DataStore& store, DataRow row) {
    if (row.status() == Status::unchanged)
        return;
    const auto [who, when] = row.is_new() ? std::pair{"fds_cjczy", "fdd_cjsj"} : std::pair{"fds_xgczy", "fdd_xgsj"};
    if (store.has_column(who))
        row.set(who, gs_czybm);
    if (store.has_column(when))
        row.set(when, get_datetime());
}
