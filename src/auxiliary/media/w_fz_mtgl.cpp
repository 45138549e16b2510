#include "auxiliary/media/media.h"
#include "controls/inputs/edits.h"
#include "controls/selectors/code_list.h"
#include "framework/sheet.h"

// The advertising media and their contact persons: a list to search, and the medium chosen in it.
class w_fz_mtgl final : public wroot_response {
public:
    w_fz_mtgl()
        : wroot_response({.title = "媒体管理", .module = media_module, .picture = "07_01_3.gif", .size = {900, 640}}) {
        add_toolbar({"NEW", "EDIT", "DEL", Tool("SAVE").unrestricted(), "REPORT", "EXIT", "HELP"});
        lay_out(Column{Row{"媒体类型：", type, "媒体名称：", name, search, stretch}, medium, "媒体列表", Grow{media}});
        edits({medium}, "有数据尚未保存，你需要保存吗？", Answer::no);
        prepare_medium_form(*medium);
        medium->insert_row();
        set_editing(false);
        media->set_read_only(true);
        lists_records(*media);
        media->before_row_change([this] { return may_leave(); });
        // The form shows the medium that the list is on, reached by the mouse or by the keys.
        media->on_row_changed([this] {
            if (media->current())
                show(media->get("fds_mtbm").text());
        });
        type->fill("fds_bm = ?"_sql(dictionary::medium_type));
        type->setCurrentIndex(0);
    }

private:
    void show(const QString& code) {
        if (code.isEmpty())
            return;
        f_setwhere(*medium, "fds_mtbm = ?"_sql(code));
        set_editing(false);
    }

    // The media of that type, the one of code `current` in the form, or else the first of them.
    void list_type(const QString& code, const QString& current = {}) {
        if (f_setwhere(*media, "fds_mtlx = ?"_sql(code)) == 0)
            return;
        if (const DataRow row = current.isEmpty() ? DataRow() : media->find("fds_mtbm", current))
            media->set_current(row);
        show(media->get("fds_mtbm").text());
    }

    void find() {
        if (!may_leave())
            return;
        const QString text = name->text().trimmed();
        Sql condition;
        if (!type->is_bm().isEmpty())
            condition = "fds_mtlx = ?"_sql(type->is_bm());
        if (!text.isEmpty())
            condition = condition && "fds_mtmc like ? escape '!'"_sql("%" + like_escaped(text) + "%");
        if (f_setwhere(*media, condition) > 0)
            show(media->get("fds_mtbm").text());
    }

    static QString like_escaped(QString text) { return text.replace("!", "!!").replace("%", "!%").replace("_", "!_"); }

    void ue_action_new() override {
        if (!may_leave())
            return;
        medium->reset();
        medium->insert_row({{"fds_czybm", gs_czybm},
                            {"fds_ywdbm", gs_ywdbm},
                            {"fds_mtbh", next_medium_code(gs_ywdbm)},
                            {"fds_mtlx", type->is_bm()}});
        set_editing(true);
        medium->focus_on(type->is_bm().isEmpty() ? "fds_mtlx" : "fds_mtmc");
    }

    void ue_action_openedit() override {
        const DataRow record = medium->current();
        if (record && !record.is_new())
            set_editing(true);
    }

    void ue_action_save() override {
        accept_edits();
        if (!medium->modified())
            return;
        const DataRow record = medium->current();
        transact(
            "数据保存失败!",
            [&] {
                wf_save_check(*medium);
                if (record["fds_mtbm"].text().isEmpty())
                    record.set("fds_mtbm", next_medium_code(record["fds_ywdbm"].text()));
                medium->save();
            },
            "信息提示");
        QApplication::beep();
        list_type(record["fds_mtlx"].text(), record["fds_mtbm"].text());
        set_editing(false);
    }

    void ue_action_del() override {
        if (!confirm("真的要删除吗?"))
            return;
        const DataRow record = medium->current();
        const QString code = record ? record["fds_mtbm"].text() : QString();
        if (!record || record.is_new() || code.isEmpty()) {
            medium->revert();
            ue_action_new();
            return;
        }
        const QString kind = record["fds_mtlx"].text();
        transact("删除失败！", [&] {
            // An advert names its medium by code, which a later medium could otherwise take over.
            require(!sqlca.exists("select 1 from tb_zl_ggxxb where fds_mtmc = ?"_sql(code)),
                    "已有广告使用该媒体，不能删除！");
            require(sqlca.execute("delete from tb_gg_mtda where fds_mtbm = ?"_sql(code)) == 1, "删除失败！");
        });
        medium->revert();
        list_type(kind);
        if (media->row_count() == 0) {
            medium->reset();
            medium->insert_row();
        }
        set_editing(false);
    }

    uo_xmxz* const type = named("ddlb_2", new uo_xmxz("ddw_sjzd"));
    uo_xp_textbox* const name = named("uo_2", new uo_xp_textbox);
    uo_c_basebutton* const search = named("cb_3", new uo_c_basebutton("查找(&F)", "Find01.ico", [this] { find(); }));
    DataWindow* const medium = grid("dw_1", "d_jcsj_mt");
    DataWindow* const media = grid("dw_2", "d_gg_mtll");
};

REGISTER_WINDOW(w_fz_mtgl);
