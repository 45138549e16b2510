#include "controls/selectors/trees.h"
#include "framework/menus.h"
#include "framework/pictures.h"
#include "framework/sheet.h"
#include "functions/export_import.h"
#include "platform/views/grid/hint.h"
#include "platform/views/print/print.h"

// The data dictionary: its kinds as a tree, and the entries of the chosen kind.
// The parameter "汽修" shows the workshop's kinds in place of the sales office's.
class w_xtzdwh final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xtzdwh(const QString& trade)
        : wroot_sheet({.title = "系统字典维护", .module = "0602", .picture = "01_02_3.gif"}) {
        lay_out(Column{Split{{kinds, 1}, {entries, 3}}, Row{stretch, edit, named("cb_1", new uo_cmd_help),
                                                            button("cb_2", "退出(&E)", [this] { close(); })}});

        kinds->on_select = [this] { show_kind(); };
        entries->on_right_click([this](DataRow, const QString&) { offer_actions(nullptr); });
        kinds->ue_populate("fds_lx <> ?"_sql(trade == "汽修" ? "销售相关字典" : "汽修相关字典"));
        kinds->expandToDepth(0);
        show_kind();
    }

private:
    QString kind() const { return kinds->code_at(2); }

    void show_kind() {
        const QString hint = kind().isEmpty() ? "请在左边选择一种字典。" : "单击“编辑”，新增这种字典的条目。";
        hint_when_empty(*entries, hint, hint);
        entries->retrieve({kind()});
        edit->setEnabled(!kind().isEmpty());
    }

    void offer_actions(QWidget* below) {
        if (kind().isEmpty())
            return;
        const m_keymenu menu{
            // The editor asks the rights to add and to edit, as it does wherever it is opened.
            .add = [this] { open_editor(kind()); },
            .edit = [this] { open_editor(entries->get("fds_zdbm").text()); },
            .del = needing("03", "你没有删除权限！", [this] { wf_del(); }),
            .retrieve = [this] { entries->refresh(); },
            .export_rows = needing("08", "你没有导出数据权限！", [this] { f_export(*entries); }),
            .print = needing("09", "你没有打印数据权限！", [this] { print(*entries); }),
        };
        menu.pop_up(entries->row_count() > 0, below);
    }

    void open_editor(const QString& kind_or_entry) {
        open_window("w_zl_zdwh", kind_or_entry);
        entries->refresh();
    }

    void wf_del() {
        require(!entries->get("fdb_csbs").flag(), "此数据是初始数据不能删除!");
        if (confirm("你确实要删除吗?是/否?"))
            retire(*entries, entries->current(), "删除失败！");
    }

    uo_treeview* kinds = named("tv_1", new uo_treeview("d_treeview_zdwh", this));
    DataWindow* entries = grid("dw_1", "d_xtzdwh");
    QWidget* edit = button("cb_3", "编辑(E)", [this] { offer_actions(edit); });
};

REGISTER_WINDOW(w_xtzdwh);
