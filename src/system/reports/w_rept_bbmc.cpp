#include "controls/inputs/edits.h"
#include "framework/sheet.h"
#include "platform/core/text.h"

// Renames the report with the given code. Answers "确定" once the name is stored, else "".
class w_rept_bbmc final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_rept_bbmc(const QString& code)
        : wroot_sheet({.title = "报表名称", .modal = true, .size = {460, 0}}), code(code) {
        QFont large = name->font();
        large.setPointSize(14);
        large.setBold(true);
        name->setFont(large);
        name->setText(sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = ?"_sql(code)).text());
        lay_out(Column{name, Row{stretch, button("cb_1", "确定(&O)", [this] { saving_record([this] { rename(); }); }),
                                 button("cb_2", "取消(C)", [this] { close(); })}});
        set_result("");
    }

private:
    void rename() {
        const QString typed = name->text().trimmed();
        if (typed.isEmpty())
            return;
        require(gbk_width(typed) <= 30, "报表名称不能超过15个汉字！");
        transact("保存失败！", [&] {
            require(sqlca.execute("update tb_gy_bbmc set fds_bbmc = ? where fds_bbbm = ?"_sql(typed, code)) == 1,
                    "保存失败！报表目录中没有这张报表。");
        });
        show_saved(code);
    }
    QString saved_record() const override { return code; }
    void show_saved(const QString&) override { close_with("确定"); }

    const QString code;
    uo_xp_textbox* name = named("sle_1", new uo_xp_textbox);
};

REGISTER_WINDOW(w_rept_bbmc);
