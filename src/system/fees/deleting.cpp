#include "system/fees/deleting.h"

#include "functions/transact.h"
#include "platform/runtime/messages.h"

void delete_unless(const InUse& in_use, DataStore& store, const QString& flag) {
    const DataRow row = store.current();
    if (!row)
        return;
    if (!row.is_new() && sqlca.exists(in_use.users))
        return message(in_use.refusal, in_use.title);
    if (!confirm("真的要删除吗?"))
        return;

    if (!row.is_new()) {
        const QString key = store.definition().key.first();
        transact("删除数据失败!", [&] {
            require(!sqlca.exists(in_use.users), in_use.refusal);
            const Sql same_row = "{} = ?"_sql(Sql::column(key), row[key]);
            require(sqlca.update(store.definition().update, {{flag, 1}}, same_row) == 1, "删除数据失败!");
        });
    }
    store.discard_row(row);
    QApplication::beep();
}
