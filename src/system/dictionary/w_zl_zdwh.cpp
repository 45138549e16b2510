#include "framework/sheet.h"
#include "functions/texts.h"

// Adds entries to a dictionary kind, given its code, or edits one entry, given that entry's code, with the right of
// 系统字典维护 to add or to edit, from whichever window it is opened. Returns the code of the first entry saved.
class w_zl_zdwh final : public wroot_response {
public:
    using Parameter = QString;

    explicit w_zl_zdwh(const QString& kind_or_entry)
        : wroot_response(
              {.title = "字典维护", .heading = "数据字典维护", .picture = "01_02_4.gif", .size = {600, 320}}),
          kind(kind_or_entry.left(3)), adding(kind_or_entry == kind) {
        require(!kind.isEmpty(), "请先选择字典类别！");
        lay_out(Column{entries, Row{add, stretch, button("cb_2", "确定(&O)", [this] { trigger("ue_action_save"); }),
                                    button("cb_3", "退出(&E)", [this] { close(); })}});
        edits({entries}, "数据已经发生改变你要保存吗？");
        set_editing(true);

        entries->column("fdn_fwq").show(kind == dictionary::mortgage_bank);
        entries->after_change("fds_sjmc",
                              [](DataRow entry) { entry.set("fds_zjm", mnemonic(entry["fds_sjmc"].text(), 15)); });

        // A form that asks for an entry can take only one.
        add->setVisible(adding && find_window("w_xtzdwh"));
        if (adding)
            ue_action_new();
        else
            f_setwhere(*entries, "fds_zdbm = ?"_sql(kind_or_entry));
    }

private:
    // Asked as it opens, and again by each step that adds or stores, so that a right changed meanwhile holds.
    void require_own_right() const {
        if (adding)
            require_right("060201", "你没有新增权限！");
        else
            require_right("060202", "你没有修改权限！");
    }

    void open() override { require_own_right(); }

    void ue_action_new() override {
        require_own_right();
        entries->focus_on("fds_sjmc", entries->insert_row({{"fds_bm", kind}}));
    }

    void ue_action_save() override {
        require_own_right();
        accept_edits();
        if (!has_changes())
            return;
        for (const DataRow entry : entries->rows()) {
            if (entry.status() == Status::fresh)
                entries->discard_row(entry);
            else
                require_filled(*entries, "fds_sjmc", "请输入名称！", entry);
        }
        QString numbered;
        transact("保存失败！", [&] {
            for (const DataRow entry : entries->rows())
                wf_sjmc(entry);
            // From the bottom, so that the lowest new code goes to the lowest row.
            numbered = number_new_rows(*entries, "fds_zdbm", kind, 3, 1, Walk::upwards);
            entries->save();
        });
        set_result(numbered.isEmpty() ? entries->row(1)["fds_zdbm"].text() : numbered);
    }

    void wf_sjmc(DataRow entry) const {
        const bool taken = entries->find("fds_sjmc", entry["fds_sjmc"]) != entry || sqlca.exists(R"(
            select 1 from tb_gy_xtzdwh where fds_bm = ? and fds_sjmc = ? and fdb_scbs = 0 and fds_zdbm <> ?
        )"_sql(kind, entry["fds_sjmc"], entry["fds_zdbm"].text()));
        require_free_key(!taken || !entry.changed("fds_sjmc"), "gy_xtzdwh_name_once",
                         Refusal("名称输入重复，请检查！"));
    }

    QString kind;
    const bool adding;
    DataWindow* entries = grid("dw_1", "d_zl_zdwh_detail");
    QWidget* add = button("cb_1", "新增(&A)", [this] { ue_action_new(); });
};

REGISTER_WINDOW(w_zl_zdwh);
