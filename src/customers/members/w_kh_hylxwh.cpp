#include "framework/record_grid.h"
#include "functions/export_import.h"
#include "platform/views/grid/hint.h"

// The member types of every site: the entry fee, the points and the discount that a member of the type has.
class w_kh_hylxwh final : public RecordGrid {
public:
    w_kh_hylxwh()
        : RecordGrid({.title = "会员类型维护", .module = "0301", .picture = "04_04_1.gif"},
                     {.definition = "d_kh_hylxb_sheet", .key = "fds_hylxbm", .digits = 3}, manner(),
                     {.added = Policy::added_after_saving, .first_column = "fds_hylxmc"}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXPORT", "EXIT", "HELP"});
        lay_out(records);
        const QString hint = "单击“新增”建立会员类型。";
        hint_when_empty(*records, hint, hint);
        list();
        cycle().new_record = [] { return Fields{{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}, {"fdb_xg", 1}}; };
        cycle().check_record = [this](DataRow row) { check(row); };
        cycle().may_delete = [](DataRow row) {
            require(
                !sqlca.exists("select 1 from tb_kh_rhdjb where fds_hylxbm = ? and fdb_scbs = 0"_sql(row["fds_hylxbm"])),
                "该会员类型已经有入会记录，不能删除！！");
            return true;
        };
    }

private:
    static EditManner manner() {
        EditManner manner = RecordGrid::manner();
        manner.save_failed = "会员类型保存失败！";
        manner.delete_question = "你确定要删除该会员类型吗？";
        manner.delete_preset = Answer::no;
        manner.delete_failed = "删除失败！";
        manner.beeps.saved = manner.beeps.removed = 0;
        manner.saving.then = Saving::closes_editing;
        return manner;
    }

    QString prefix() const override { return gs_ywdbm; }
    Sql listed() const override { return "fdb_scbs = 0"_sql; }

    void ue_action_openedit() override {
        if (records->current())
            records->set("fdb_xg", 1);
        RecordGrid::ue_action_openedit();
    }

    // Names are compared without the blanks around them, across the sites and with the rows about to be saved.
    void check(DataRow row) {
        const QString name = row["fds_hylxmc"].text().trimmed();
        require_filled(*records, "fds_hylxmc", "请输入会员类型名称！", row);
        const bool taken =
            records->find_if(
                [&](DataRow other) { return other != row && other["fds_hylxmc"].text().trimmed() == name; }) ||
            sqlca.exists(
                "select 1 from tb_kh_hylxb where fdb_scbs = 0 and trim(fds_hylxmc) = ? and fds_hylxbm <> ?"_sql(
                    name, row["fds_hylxbm"].text().trimmed()));
        const auto refuse = [this, row] {
            records->focus_on("fds_hylxmc", row);
            throw Refusal("会员类型不能重复，请检查！");
        };
        if (taken)
            refuse();
        tell_taken_key_as("kh_hylxb_name_once", refuse);
    }

    void ue_action_export() override { f_export(*records, 1); }
};

REGISTER_WINDOW(w_kh_hylxwh);
