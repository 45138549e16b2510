#include "system/printing/page_setup.h"

#include "platform/core/error.h"
#include "platform/views/print/paper.h"

PageCodes stored_page(const QString& code, PrintKind kind) {
    const auto rows = sqlca.rows(kind == PrintKind::report
                                     ? "select fdn_dyfx, fdn_dysz from tb_gy_bbmc where fds_bbbm = ?"_sql(code)
                                     : "select fdn_dyfx, fdn_dysz from tb_gy_tdmc where fds_tdbm = ?"_sql(code));
    if (rows.empty())
        return {};
    return {int(rows[0]["fdn_dyfx"].integer()), int(rows[0]["fdn_dysz"].integer())};
}

void store_page(const QString& code, PrintKind kind, PageCodes page) {
    const auto update = [](const Sql& statement) {
        require(sqlca.execute(statement) == 1, "保存失败!目录中没有这张报表或票据。");
    };
    if (kind == PrintKind::report)
        update("update tb_gy_bbmc set fdn_dyfx = ?, fdn_dysz = ? where fds_bbbm = ?"_sql(page.orientation, page.paper,
                                                                                         code));
    else
        update("update tb_gy_tdmc set fdn_dyfx = ?, fdn_dysz = ? where fds_tdbm = ?"_sql(page.orientation, page.paper,
                                                                                         code));
}

Paper with_page(const Paper& paper, PageCodes page) {
    Paper chosen = with_codes(paper, page.paper, page.orientation);
    if (page.paper == 0 && paper_code(paper) == 0)
        chosen.size = paper.size;
    return chosen;
}

void f_printsetup(DataStore& store, const QString& code, PrintKind kind) {
    store.change_definition([&](Definition& shown) { shown.paper = with_page(shown.paper, stored_page(code, kind)); });
}
