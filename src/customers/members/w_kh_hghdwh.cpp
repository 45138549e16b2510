#include "framework/record_grid.h"
#include "functions/periods.h"
#include "platform/views/grid/hint.h"

// The offers that members spend their points on, of every site.
class w_kh_hghdwh final : public RecordGrid {
public:
    w_kh_hghdwh()
        : RecordGrid({.title = "换购活动维护", .picture = "04_05_2.gif", .modal = true, .size = {720, 560}},
                     {.definition = "d_kh_hghdwh", .key = "fds_hdbm", .digits = 5}, manner(),
                     {.asked = Policy::asked_of_new_records, .first_column = "fds_hdmc"}) {
        add_toolbar({"NEW", "DEL", "SAVE", "EXIT", "HELP"});
        lay_out(records);
        const QString hint = "单击“新增”建立换购活动。";
        hint_when_empty(*records, hint, hint);
        set_editing(true);
        list();
        cycle().new_record = [] { return Fields{{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}}; };
        // A stored offer goes at once, unless members have spent points on it.
        cycle().may_delete = [](DataRow row) {
            return !sqlca.exists("select 1 from tb_kh_jfhgb where fds_hdbm = ?"_sql(row["fds_hdbm"])) ||
                   confirm("该信息维护了相关的客户换购记录,你确定要删除么!");
        };
    }

private:
    static EditManner manner() {
        EditManner manner = RecordGrid::manner();
        manner.save_title = "信息提示";
        manner.delete_question = "真的要删除吗?";
        manner.delete_failed = "删除数据失败!";
        return manner;
    }

    QString prefix() const override { return gs_ywdbm; }
    Sql listed() const override { return "fdb_scbs = 0"_sql; }

    void ue_action_save() override {
        accept_edits();
        // A row that nothing was typed into is not an offer.
        for (const DataRow row : records->rows())
            if (row.status() == Status::fresh)
                records->discard_row(row);
        if (has_changes()) {
            f_check_required(*records);
            gf_check_mult(*records, "fds_hdmc");
            for (const DataRow row : records->rows())
                require_in_order(*records, "fdd_hdksrq", "fdd_hdjsrq", row);
        }
        RecordGrid::ue_action_save();
    }
};

REGISTER_WINDOW(w_kh_hghdwh);
