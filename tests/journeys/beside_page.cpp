#include "journeys/beside_page.h"

#include "framework/sheet.h"

namespace {

class w_beside_page final : public wroot_sheet {
public:
    w_beside_page() : wroot_sheet({.title = "旁页", .menu = true}) {
        lay_out(Column{button("cb_save", "保存",
                              [] {
                                  transact("旁页保存失败！", [] {
                                      sqlca.insert("tb_gy_bmb",
                                                   {{"fds_bmbm", next_code("tb_gy_bmb", "fds_bmbm", "9", 3)},
                                                    {"fds_bmmc", "旁页"}});
                                  });
                                  message("旁页保存成功！");
                              }),
                       stretch});
    }
};
REGISTER_WINDOW(w_beside_page);

} // namespace

void save_in_doubt_in_front() {
    sqlca.doubt_next_commit();
    try {
        transact("保存失败！", [] { sqlca.execute("update tb_gy_xtcsb set fds_ywdmc = fds_ywdmc"_sql); });
    } catch (const Refusal&) {
        // What the operator is told of it.
    }
}
