#include "auxiliary/media/media.h"
#include "framework/tree_register.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "property/projects/w_zl_tpwh.h"
#include "system/dictionary/dictionary.h"

// The adverts placed for the operator's projects: their medium, placement, dates, cost and content.
class w_fz_gggl final : public TreeRegister {
public:
    w_fz_gggl()
        : TreeRegister({.title = "广告管理", .module = "0502", .picture = "07_01_1.gif"}, "d_zl_ggxxb",
                       asking_before_leaving(under_projects("tb_zl_ggxxb", "fds_ggbm", "fds_ggmc", "广告信息保存失败！",
                                                            "你确定要删除该广告吗？"))) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").unrestricted(), "REPORT", "EXIT", "HELP"});
        lay_out(Split{{tree, 1}, {Column{advert, Row{stretch, content, pictures}}, 2}});
        edits({advert}, "有数据尚未保存，你需要保存吗？", Answer::no);
        use_dictionary(*advert, {{"fds_mtlx", "新增媒体类型"}}, DataWindow::ListPlace::top);
        // Another type empties the medium; a type cleared leaves it.
        advert->after_change("fds_mtlx", [this](DataRow row) {
            if (row["fds_mtlx"].text().isEmpty())
                return;
            row.set("fds_mtmc", "");
            offer_media_of(row["fds_mtlx"].text());
        });
        advert->add_list_command(
            "fds_mtmc", "新增媒体", [this](DataRow row) { add_medium(row); }, DataWindow::ListPlace::top);
        advert->insert_row();
        set_editing(false);
    }

private:
    static Filing asking_before_leaving(Filing filing) {
        filing.ask_before_leaving = true;
        return filing;
    }

    void load(const QString& code) override {
        TreeRegister::load(code);
        offer_media_of(advert->get("fds_mtlx").text());
    }

    void ue_action_new() override {
        const QString project = selected_group();
        if (project.isEmpty()) {
            message("请先选择项目后再新增!");
            return;
        }
        // Asked first, so that the proposal counts the advert that a Yes stores.
        if (!may_leave())
            return;
        // Only a proposal: the key itself is drawn when the advert is first stored.
        const QString key = next_code("tb_zl_ggxxb", "fds_ggbm", project, 2);
        if (start_new({{"fds_ggdm", key.right(6)},
                       {"fds_ggxm", project},
                       {"fds_xmbm", project},
                       {"fdd_fbrq", DateTime(f_getsysdate())},
                       {"fds_mtlx", first_media_type},
                       {"fds_czybm", gs_czybm},
                       {"fds_ywdbm", gs_ywdbm}})) {
            offer_media_of(first_media_type);
            advert->focus_on("fds_ggmc");
        }
    }

    // The next record is ready for typing, in the category of what was deleted.
    void after_delete() override { ue_action_new(); }

    void check() override {
        require_filled(*advert, "fds_ggdm", "请输入广告代码！");
        require_filled(*advert, "fds_ggmc", "请输入广告名称！");
        require_unique_label("fds_ggxm", "zl_ggxxb_name_once", "该项目中广告名称不能重复，请检查！");
    }

    QString new_key(DataRow record) override {
        return next_code("tb_zl_ggxxb", "fds_ggbm", record["fds_xmbm"].text(), 2);
    }

    void offer_media_of(const QString& type) {
        advert->set_list_condition("fds_mtmc", "fds_mtlx = ?"_sql(type.isEmpty() ? first_media_type : type));
    }

    void add_medium(DataRow row) {
        const QString type = row["fds_mtlx"].text();
        if (type.isEmpty()) {
            message("请先选择媒体类型！");
            advert->focus_on("fds_mtlx");
            return;
        }
        require_right(medium_adding_right());
        const QString medium = open_window("w_fz_mtgl_lr", type).text();
        offer_media_of(type);
        row.enter("fds_mtmc", medium);
    }

    // The description from a text file, in place of what the form holds.
    void load_content() {
        const DataRow record = advert->current();
        if (!record || record["fds_xmbm"].text().isEmpty() || !is_editing())
            return;
        const QString path = choose_file_to_open("打开文件", "Text Files (*.TXT *.txt)");
        if (path.isEmpty())
            return;
        record.enter("fds_ggxxnr", from_gbk(read_file(path)));
        advert->focus_on("fds_ggxxnr");
    }

    void show_pictures() {
        const DataRow record = advert->current();
        if (!record || record["fds_xmbm"].text().isEmpty())
            return;
        require(!record.is_new(), "请先保存广告信息！");
        open_window("w_zl_tpwh",
                    PictureRequest{.kind = picture_kind::advert, .owner = record["fds_ggbm"].text(), .editable = true});
    }

    static inline const QString first_media_type = "033001";

    DataWindow* const advert = form;
    uo_c_basebutton* const content =
        named("cb_1", new uo_c_basebutton("详细内容", "clipboard01.ico", [this] { load_content(); }));
    uo_c_basebutton* const pictures =
        named("cb_5", new uo_c_basebutton(
                          "广告图片", "arrow5.ICO", [this] { show_pictures(); }, "050211"));
};

REGISTER_WINDOW(w_fz_gggl);
