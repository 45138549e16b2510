#include "controls/selectors/code_tree.h"
#include "framework/sheet.h"
#include "system/rights/tick_grid.h"

// The warehouses that one operator, given his code, may use: the ticked ones on the left, the others on the right.
class w_xmsq final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xmsq(const QString& is_czy) : wroot_sheet({.title = "仓库授权", .modal = true, .size = {640, 400}}) {
        const Column moves{stretch,
                           add,
                           remove,
                           button("cb_3", "&L.全选<<", [this] { move_all(true, "添加失败...!"); }),
                           button("cb_4", "&M.全清>>", [this] { move_all(false, "清除失败...!"); }),
                           stretch};
        lay_out(Column{Grow{Row{Column{"已授权仓库", granted}, moves, Column{"未授权仓库", others}}},
                       Row{stretch, button("pb_1", "帮助(&H)", [this] { ue_help(); }),
                           button("pb_2", "退出(&E)", [this] { close(); })}});

        for (CodeTree* tree : {granted, others}) {
            tree->on_select = [this, tree] { offer_move_from(tree); };
            when(tree, &CodeTree::itemDoubleClicked, [this, tree] { post([this, tree] { wf_single(tree); }); });
        }
        ticks.load(is_czy);
        wf_create();
    }

private:
    static constexpr int warehouse_level = 2;

    void wf_create() {
        const QString site = site_parameter("fds_ywdmc").text();
        for (CodeTree* tree : {granted, others}) {
            tree->rebuild([&] {
                const auto top =
                    tree->add(nullptr, "site", site.isEmpty() ? "项目结构" : site, "DisplayCurrentLibrary!");
                for (const DataRow row : warehouses.rows())
                    if (row["fdb_qx"].flag() == (tree == granted))
                        tree->add(top, row["fds_ckbm"].text(), row["fds_ckmc"].text(), "StyleLibraryList5!");
            });
            tree->expandAll();
        }
        offer_move_from(nullptr);
    }

    void offer_move_from(const CodeTree* tree) {
        add->setEnabled(tree == others && tree->level() == warehouse_level);
        remove->setEnabled(tree == granted && tree->level() == warehouse_level);
    }

    void wf_single(CodeTree* from) {
        if (const DataRow row = warehouses.find("fds_ckbm", from->code_at(warehouse_level))) {
            row.enter("fdb_qx", from == others);
            from->setFocus();
            wf_create();
        }
    }

    void move_all(bool grant, const QString& failure) {
        ticks.tick_all(grant, failure);
        wf_create();
    }

    DataStore warehouses{"d_zl_ckb"};
    TickGrid ticks{warehouses, "fdb_qx", warehouse_grants, "保存失败！"};
    CodeTree* granted = named("tv_2", new CodeTree(this));
    CodeTree* others = named("tv_1", new CodeTree(this));
    QWidget* add = button("cb_7", "&A.增加<<", [this] { wf_single(others); });
    QWidget* remove = button("cb_6", "&R.移走>>", [this] { wf_single(granted); });
};

REGISTER_WINDOW(w_xmsq);
