#include "framework/tree_register.h"
#include "property/projects/w_zl_tpwh.h"
#include "system/dictionary/dictionary.h"

// Surveys of the rival estates of the market, filed under their regions.
class w_fz_lpxx final : public TreeRegister {
public:
    w_fz_lpxx()
        : TreeRegister({.title = "楼盘信息", .module = "0503", .picture = "07_02_1.gif"}, "d_fz_lpxxb",
                       {.root = "所属区域",
                        .groups = "select fds_zdbm, fds_sjmc from tb_gy_xtzdwh where fds_bm = ? and fdb_scbs = 0 "
                                  "order by fds_zdbm"_sql(dictionary::estate_region),
                        .records = "select fds_lpxxbm, fds_lpmc, fds_lpqybm from tb_fz_lpxxb where fdb_scbs = 0 "
                                   "order by fds_lpxxbm"_sql,
                        .key = "fds_lpxxbm",
                        .label = "fds_lpmc",
                        .group = "fds_lpqybm",
                        .save_failure = "楼盘信息保存失败！",
                        .delete_question = "你确定要删除该楼盘信息吗？",
                        .ask_before_leaving = true}) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").unrestricted(), "REPORT", "EXIT", "HELP"});
        lay_out(Split{{tree, 1}, {Column{Scroll{estate, Qt::Vertical}, Row{stretch, pictures}}, 3}});
        edits({estate}, "有数据尚未保存，你需要保存吗？", Answer::no);
        use_dictionary(*estate, {{"fds_lpqybm", "新增楼盘区域"}, {"fds_lpxx", "新增楼盘类型"}},
                       DataWindow::ListPlace::top);
        // A region added on the spot from the form is a new branch of the tree.
        estate->after_change("fds_lpqybm", [this](DataRow row) {
            const QString region = row["fds_lpqybm"].text();
            if (!region.isEmpty() && !tree->node(region, group_level))
                refill_tree();
        });
        estate->insert_row();
        set_editing(false);
    }

private:
    void ue_action_new() override {
        start_new({{"fdd_lpdcsj", DateTime(f_getsysdate())},
                   {"fds_lpdcr", gs_czyxm},
                   {"fds_czybm", gs_czybm},
                   {"fds_ywdbm", gs_ywdbm}});
        estate->focus_on("fds_lpqybm");
    }

    // The next record is ready for typing, in the category of what was deleted.
    void after_delete() override { ue_action_new(); }

    void check() override {
        require_filled(*estate, "fds_lpmc", "请输入楼盘名称！");
        require_filled(*estate, "fds_lpqybm", "请选择楼盘区域！");
        require_unique_label("fds_lpqybm", "fz_lpxxb_name_once", "该区域中的楼盘名称不能重复，请检查！");
    }

    // The serial follows the region's highest key, so a record moved to another region keeps its key unshared.
    QString new_key(DataRow record) override {
        return next_code("tb_fz_lpxxb", "fds_lpxxbm", record["fds_lpqybm"].text(), 2);
    }

    void show_pictures() {
        const DataRow record = estate->current();
        if (!record || record["fds_lpqybm"].text().isEmpty())
            return;
        require(!record.is_new(), "请先保存楼盘信息！");
        open_window(
            "w_zl_tpwh",
            PictureRequest{.kind = picture_kind::rival_estate, .owner = record["fds_lpxxbm"].text(), .editable = true});
    }

    DataWindow* const estate = form;
    uo_c_basebutton* const pictures =
        named("cb_5", new uo_c_basebutton(
                          "楼盘图片", "arrow5.ICO", [this] { show_pictures(); }, "050311"));
};

REGISTER_WINDOW(w_fz_lpxx);
