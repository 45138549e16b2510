#include "functions/transact.h"
#include "platform/db/schema.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/progress.h"
#include "shell/login/password_dialog.h"
#include "system/staff/password.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Catalogues, settings of the screen, and the serial counters, so that no document number is given twice.
const QStringList kept_tables{"tb_gy_module", "tb_gy_bbmc",  "tb_gy_zdxz",  "tb_gy_tdmc",  "tb_gy_xtzdb",
                              "tb_gy_qhb",    "tb_zl_ztysb", "tb_xs_xkbxs", "tb_zl_ysdjb", "tb_zl_fksjmb"};

// How the office is set up. Grants of projects and warehouses are not among them: they go with what they grant, whose
// codes will be used again.
const QStringList basic_tables{"tb_gy_xtcsb", "tb_gy_xtzdwh", "tb_gy_bmb", "tb_gy_czyb", "tb_gy_power", "tb_gy_bbqxb",
                               "tb_xs_zkkzb", "user_power",   "mk_power",  "czqxb",      "tb_xs_htmb"};

void wf_exe(const SchemaTable& table, bool with_basic_tables) {
    if (kept_tables.contains(table.name) || (basic_tables.contains(table.name) && !with_basic_tables))
        return;
    const Sql not_shipped = table.column(u"fdb_csbs") ? "fdb_csbs = 0"_sql : Sql();
    sqlca.execute("delete from {} where {}"_sql(Sql::table(table.name), not_shipped));
}

// No foreign key and no rule minds a delete, so any order will do.
void wf_csh(bool with_basic_tables) {
    const Progress busy("正在初始化…");
    transact("数据初始化失败！", [&] {
        for (const SchemaTable& table : Schema::instance().tables())
            wf_exe(table, with_basic_tables);
    });
}

// Empties the database of all that the office has entered, or of all but its set-up.
class w_init final : public PasswordDialog {
public:
    w_init()
        : PasswordDialog(
              for_super_user({.title = "初始化数据", .module = "0703", .picture = "01_10_1.gif", .size = {480, 230}})) {
        setWindowTitle(sappname + '-' + traits().title);
        auto* caution = named("mle_1", new QLabel("   初始化操作将会删除库里的数据，它是不可逆的操作，"
                                                  "在初始化前最好先备份数据，以便出现错误时能将损失减到最小。"));
        caution->setWordWrap(true);
        password->setMinimumWidth(200);
        lay_out(Column{caution, basic_too, Row{"密码：", password, stretch}, stretch,
                       Row{stretch, button("cb_3", "确定(&O)", [this] { ue_action_ok(); }),
                           button("cb_1", "退出(&E)", [this] { close(); })}});
        password->setFocus();
    }

private:
    // Only the super user opens it, which is asked before any of its controls is made.
    static WindowTraits for_super_user(WindowTraits traits) {
        require(is_super_user(), "超级用户才能使用数据初始化！");
        return traits;
    }

    void ue_action_ok() override {
        as_a_save("数据初始化失败！", [this] {
            insist(check_password(super_user_code, password->text()), password, "密码错误，请重新输入！");
        });
        const bool everything = basic_too->isChecked();
        const QString question = everything ? "全部业务数据以及员工、权限和系统参数都将被删除，确实要初始化吗？"
                                            : "项目、房间、客户、销售和收款等全部业务数据都将被删除，确实要初始化吗？";
        // An open sheet would go on showing, and might save, what is gone.
        if (!confirm(question, Answer::no) || !close_sheets())
            return;
        wf_csh(everything);
        gs_xmbm.clear();

        message(everything ? "数据初始化成功，请重新启动系统！" : "数据初始化成功！");
        everything ? halt() : close_with(null);
    }

    QCheckBox* basic_too = named("cbx_1", new QCheckBox("初始化基本表"));
    uo_xp_textbox* password = password_field("uo_1", 12);
};

REGISTER_WINDOW(w_init);

} // namespace
