#include "framework/record_grid.h"
#include "functions/periods.h"
#include "platform/views/grid/hint.h"

#include <QApplication>

// The offers that members spend their points on, of every site.
class w_kh_hghdwh final : public RecordGrid {
public:
    w_kh_hghdwh()
        : RecordGrid({.title = "换购活动维护", .picture = "04_05_2.gif", .modal = true, .size = {720, 560}},
                     {.definition = "d_kh_hghdwh",
                      .key = "fds_hdbm",
                      .digits = 5,
                      .first_column = "fds_hdmc",
                      .save_failure_title = "信息提示",
                      .delete_question = "真的要删除吗?",
                      .delete_failure = "删除数据失败!"}) {
        add_toolbar({"NEW", "DEL", "SAVE", "EXIT", "HELP"});
        lay_out(records);
        const QString hint = "单击“新增”建立换购活动。";
        hint_when_empty(*records, hint, hint);
        set_editing(true);
        list();
    }

private:
    QString prefix() const override { return gs_ywdbm; }
    Fields new_row() const override { return {{"fds_czybm", gs_czybm}, {"fds_ywdbm", gs_ywdbm}}; }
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
        set_editing(true);
    }

    // A stored offer goes at once, unless members have spent points on it.
    bool may_delete(DataRow row) override {
        return !sqlca.exists("select 1 from tb_kh_jfhgb where fds_hdbm = ?"_sql(row["fds_hdbm"])) ||
               confirm("该信息维护了相关的客户换购记录,你确定要删除么!");
    }

    void ue_action_del() override {
        const DataRow row = records->current();
        if (row && !row.is_new()) {
            // Only a new row is asked about first.
            if (may_delete(row)) {
                remove(row);
                QApplication::beep();
            }
            return;
        }
        RecordGrid::ue_action_del();
    }
};

REGISTER_WINDOW(w_kh_hghdwh);
