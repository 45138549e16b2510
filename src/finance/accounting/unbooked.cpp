#include "finance/accounting/unbooked.h"

#include "platform/core/error.h"
#include "platform/runtime/messages.h"

#include <algorithm>

void require_accounts_or_consent(const std::vector<Values>& rows, qsizetype account) {
    const bool unbooked = account >= 0 && std::ranges::any_of(rows, [account](const Values& row) {
                              return std::cmp_less(account, row.size()) && row[account].is_blank();
                          });
    if (unbooked &&
        !confirm("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?", Answer::no))
        throw Refusal();
}
