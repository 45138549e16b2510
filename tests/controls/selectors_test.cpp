#include "controls/selectors/code_list.h"
#include "controls/selectors/trees.h"
#include "platform/db/watch.h"
#include "platform/runtime/kept.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/office_style.h"
#include "platform/runtime/pictures.h"
#include "support/office/office.h"

#include <QBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

using Selectors = Office;

// The kinds of the dictionary under their groups.
class w_kinds final : public Window {
public:
    w_kinds() : Window({.title = "字典类别"}) {
        (new QVBoxLayout(this))->addWidget(tree);
        tree->ue_populate("fds_lx in ('房屋', '客户')"_sql);
    }

    uo_treeview* tree = named("tv_1", new uo_treeview("d_test_tree"));
};
REGISTER_WINDOW(w_kinds);

// Two live entries of one name, as an earlier build could store them and its upgrade keeps them, set apart.
DB_TEST_F(Selectors, two_items_of_one_name_keep_their_own_codes) {
    for (const auto& [code, deleted, twin] : {std::tuple{"900001", 0, ""}, {"900002", 0, "900002"}, {"900003", 1, ""}})
        sqlca.insert(
            "tb_gy_xtzdwh",
            {{"fds_zdbm", code}, {"fds_bm", "900"}, {"fds_sjmc", "同名"}, {"fdb_scbs", deleted}, {"fds_cfbm", twin}});
    uo_xmxz list("ddw_sjzd");
    list.fill("fds_bm = '900'"_sql);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.is_bm(), "");

    list.setCurrentIndex(1);
    list.fill("fds_bm = '900'"_sql);
    EXPECT_EQ(list.is_bm(), "900002");
    list.fill("fds_bm = '066'"_sql);
    EXPECT_EQ(list.is_bm(), "");
}

DB_TEST_F(Selectors, departments_nest_by_their_codes_and_a_deleted_one_hides_its_branch) {
    for (const auto& [own, path, deleted] :
         {std::tuple{"1", "001", 0}, {"2", "001001", 0}, {"3", "002", 1}, {"4", "002001", 0}})
        sqlca.insert("tb_gy_bmb", {{"fds_bmbm", own}, {"fds_fjbm", path}, {"fds_bmmc", own}, {"fdb_scbs", deleted}});
    uo_treeview_bm tree;
    EXPECT_EQ(tree.is_fds_fjbm(), "000");
    EXPECT_EQ(tree.node("002001"), nullptr);

    tree.select(tree.node_at({"000", "001", "001001"}));
    EXPECT_EQ(tree.is_fds_bmbm(), "2");
    tree.ue_delrow();
    EXPECT_EQ(tree.is_fds_bmbm(), "1");
}

DB_TEST_F(Selectors, a_branch_added_later_is_found_selected_and_shown_as_if_it_had_been_there) {
    CodeTree tree;
    int fills = 0;
    const auto fill = [&] {
        tree.clear();
        // One branch is in the tree as it is filled, the other is built apart and put in whole.
        const CodeTree::Node east = tree.add(nullptr, "001", "东区"), west = CodeTree::apart("002", "西区");
        tree.add_later(east, [&, east] {
            ++fills;
            tree.add(tree.add(east, "001001", "1号楼"), "001001001", "1单元");
            tree.add(east, "001002", "2号楼");
        });
        tree.add_later(west, [&, west] {
            ++fills;
            tree.add(west, "002001", "3号楼");
        });
        tree.addTopLevelItem(west);
    };
    tree.rebuild(fill);
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(tree.topLevelItem(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // A look-up opens only the branches that it passes through, in the order of the whole tree.
    tree.select(tree.node("001001001"));
    EXPECT_EQ(tree.path(), QStringList({"001", "001001", "001001001"}));
    EXPECT_EQ(tree.currentItem()->text(0), "1单元");
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(tree.node_at({"002", "002001"})->text(0), "3号楼");
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(tree.node("004"), nullptr);

    // Rebuilt, the way to the selection is open again and only that branch is filled anew.
    tree.rebuild(fill);
    EXPECT_TRUE(tree.node_at({"001"})->isExpanded());
    EXPECT_EQ(tree.currentItem()->text(0), "1单元");
    EXPECT_EQ(fills, 3);

    QStringList texts;
    for (QTreeWidgetItemIterator node(&tree); *node; ++node) {
        (*node)->setExpanded(true);
        texts << (*node)->text(0);
    }
    EXPECT_THAT(texts, ElementsAre("东区", "1号楼", "1单元", "2号楼", "西区", "3号楼"));
    EXPECT_EQ(fills, 4);
}

DB_TEST_F(Selectors, a_tree_fetches_each_branch_once_when_it_is_first_opened) {
    sqlca.execute("delete from tb_gy_xtzdb"_sql);
    for (const auto& [code, name, group] :
         {std::tuple{"901", "户型", "房屋"}, {"902", "朝向", "房屋"}, {"903", "来源", "客户"}})
        sqlca.insert("tb_gy_xtzdb", {{"fds_bm", code}, {"fds_mc", name}, {"fds_lx", group}});
    desk.open("w_kinds");
    auto& tree = desk.control<uo_treeview>("tv_1");
    EXPECT_THAT(desk.items("tv_1"), ElementsAre("房屋", "客户"));

    int fetched = 0;
    db::watch.succeeded = [&](const db::TracedStatement&) { ++fetched; };
    desk.run([&] { tree.node("房屋")->setExpanded(true); });
    desk.run([&] { tree.node("房屋")->setExpanded(false); });
    desk.run([&] { tree.node("房屋")->setExpanded(true); });
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(tree.node("902", 2)->text(0), "朝向--902");
    EXPECT_EQ(tree.node("902", 2)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);

    desk.right_click("tv_1");
    desk.choose("扩展所有项");
    EXPECT_THAT(desk.items("tv_1"), ElementsAre("房屋", "房屋/户型--901", "房屋/朝向--902", "客户", "客户/来源--903"));
    desk.right_click("tv_1");
    desk.choose("关闭所有项");
    EXPECT_FALSE(tree.node("房屋")->isExpanded() || tree.node("客户")->isExpanded());
    EXPECT_EQ(fetched, 2);
    db::watch = {};
}

DB_TEST_F(Selectors, a_branch_that_could_not_be_fetched_is_fetched_at_the_next_opening) {
    sqlca.execute("delete from tb_gy_xtzdb"_sql);
    sqlca.insert("tb_gy_xtzdb", {{"fds_bm", "901"}, {"fds_mc", "户型"}, {"fds_lx", "房屋"}});
    desk.open("w_kinds");
    auto& tree = desk.control<uo_treeview>("tv_1");
    desk.allow_errors();
    desk.run([&] {
        sqlca.fail_statement(1);
        tree.node("房屋")->setExpanded(true);
    });
    desk.see("程序运行出错，本次操作没有完成。");
    EXPECT_FALSE(tree.node("房屋")->isExpanded());

    desk.run([&] { tree.node("房屋")->setExpanded(true); });
    EXPECT_THAT(desk.items("tv_1"), ElementsAre("房屋", "房屋/户型--901"));
}

DB_TEST_F(Selectors, a_branch_added_later_that_could_not_be_filled_waits_to_be_filled_again) {
    CodeTree tree;
    int failures = 2;
    const CodeTree::Node east = tree.add(nullptr, "001", "东区");
    tree.add_later(east, [&] {
        tree.add(tree.add(east, "001001", "1号楼"), "001001001", "1单元");
        if (failures-- > 0)
            throw std::runtime_error("读取失败");
    });
    const auto waiting = [&] {
        return east->childCount() == 0 && !east->isExpanded() &&
               east->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    };

    // A look-up hands the failure on; an opening reports it and leaves the node closed.
    EXPECT_THROW(tree.node_at({"001", "001001"}), std::runtime_error);
    EXPECT_TRUE(waiting());
    desk.allow_errors();
    desk.run([&] { east->setExpanded(true); });
    desk.see("程序运行出错，本次操作没有完成。");
    EXPECT_TRUE(waiting());

    desk.run([&] { east->setExpanded(true); });
    EXPECT_EQ(tree.node_at({"001", "001001", "001001001"})->text(0), "1单元");
    EXPECT_EQ(east->childCount(), 1);
}

// A tree whose nodes the style measures anew every time.
class PaintedInPlace final : public CodeTree {
public:
    PaintedInPlace() { setItemDelegate(new QStyledItemDelegate(this)); }
};

DB_TEST_F(Selectors, a_tree_looks_the_same_as_when_the_style_paints_every_row_itself) {
    CodeTree tree;
    PaintedInPlace painted;
    for (CodeTree* one : {&tree, static_cast<CodeTree*>(&painted)}) {
        one->resize(150, 120);
        const CodeTree::Node root = one->add(nullptr, "001", "东区");
        one->add(root, "001001", "1号楼", "close01.ico");
        one->add(root, "001002", "一个名字长得放不下的楼栋，在末尾省略", "PENS03.ICO");
        one->add(nullptr, "002", "西区");
        root->setExpanded(true);
        one->show();
    }
    const auto shot = [](CodeTree& one) {
        QImage taken(one.size(), QImage::Format_ARGB32_Premultiplied);
        one.render(&taken);
        return taken;
    };
    // Each picture is taken twice, the second time with the sizes that were kept.
    const auto both = [&](const std::function<void(CodeTree&)>& change) {
        change(tree);
        change(painted);
        const QImage expected = shot(painted);
        EXPECT_EQ(shot(tree), expected);
        EXPECT_EQ(shot(tree), expected);
    };
    for (const char* code : {"001001", "001002", "002"})
        both([code](CodeTree& one) { one.select(one.node(code)); });
    both([](CodeTree& one) { one.node("001")->setExpanded(false); });
    both([](CodeTree& one) { one.node("001")->setExpanded(true); });

    // Each text is measured once, as the style measures it, and anew when it changes or its node gives way to another.
    const QAbstractItemView& view = tree;
    const auto measured_alike = [&] {
        view.sizeHintForColumn(0);
        EXPECT_EQ(view.sizeHintForColumn(0), static_cast<const QAbstractItemView&>(painted).sizeHintForColumn(0));
    };
    measured_alike();
    both([](CodeTree& one) { one.node("002")->setText(0, "西区，这个名字改得比别的楼栋的名字都要长出许多"); });
    measured_alike();
    both([](CodeTree& one) {
        delete one.node("002");
        one.add(nullptr, "003", "北区，这个名字比改过以后的西区的名字还要长上许多许多");
    });
    measured_alike();
}

// The office's style, counting the nodes it paints.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(make_office_style()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        nodes += element == CE_ItemViewItem;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable int nodes = 0;
};

TEST(CodeTree, a_node_is_laid_down_from_its_kept_picture_only_while_it_looks_the_same) {
    CountingStyle style;
    CodeTree tree;
    tree.setStyle(&style);
    tree.resize(180, 120);
    const CodeTree::Node root = tree.add(nullptr, "001", "东区");
    tree.add(root, "001001", "1号楼", "close01.ico");
    tree.add(root, "001002", "一个名字长得放不下的楼栋，在末尾省略", "PENS03.ICO");
    tree.add(nullptr, "002", "西区");
    root->setExpanded(true);
    tree.show();
    for (int tries = 0; tries < 100 && !tree.isActiveWindow(); ++tries) {
        tree.activateWindow();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(tree.isActiveWindow());
    tree.clearFocus();
    const auto shot = [&] {
        QImage taken(tree.size(), QImage::Format_ARGB32_Premultiplied);
        tree.render(&taken);
        return taken;
    };

    // Painted through the pictures kept so far, each look comes out as it does painted afresh.
    const auto as_painted_afresh = [&](const char* what, const std::function<void()>& change) {
        change();
        const QImage kept = shot();
        kept::forget();
        EXPECT_EQ(kept, shot()) << what;
    };
    as_painted_afresh("as it shows", [] {});
    as_painted_afresh("with another text", [&] { tree.node("002")->setText(0, "西区北"); });
    as_painted_afresh("selected", [&] { tree.select(tree.node("001001")); });
    as_painted_afresh("current with the focus", [&] { tree.setFocus(Qt::TabFocusReason); });
    as_painted_afresh("another selected", [&] { tree.select(tree.node("002")); });
    as_painted_afresh("wider", [&] { tree.resize(260, 120); });
    as_painted_afresh("with another picture", [&] { tree.node("001001")->setIcon(0, icon("PENS03.ICO")); });
    as_painted_afresh("without the focus", [&] { tree.clearFocus(); });
    as_painted_afresh("disabled", [&] { tree.setEnabled(false); });

    // Painted again as it was, no node is painted anew; nor, with its pictures gone, are they painted twice.
    style.nodes = 0;
    shot();
    EXPECT_EQ(style.nodes, 0);
    kept::forget();
    shot();
    const int nodes = style.nodes;
    EXPECT_EQ(nodes, 4);
    shot();
    EXPECT_EQ(style.nodes, nodes);
}

// A tree that Tab brings the keyboard to frames the node that it is on, as the office's style frames the item of a
// view, whether a node was chosen before or none was; without the keyboard it frames none.
TEST(CodeTree, a_tree_that_has_the_keyboard_frames_its_current_node) {
    const std::unique_ptr<QStyle> style(make_office_style());
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "a node chosen" : "none chosen");
        QWidget window;
        window.setStyle(style.get());
        auto* before = new QLineEdit(&window);
        auto* tree = new CodeTree(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(tree);
        tree->setStyle(style.get());
        // As a window fills it, and again after a save.
        tree->rebuild([&] {
            const CodeTree::Node root = tree->add(nullptr, "001", "东区");
            tree->add(root, "001001", "1号楼");
            tree->add(nullptr, "002", "西区");
            root->setExpanded(true);
        });
        if (chosen)
            tree->select(tree->node("001001"));
        window.resize(200, 200);
        window.show();
        for (int tries = 0; tries < 100 && !window.isActiveWindow(); ++tries) {
            window.activateWindow();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(window.isActiveWindow());
        before->setFocus();
        const auto shot = [&] {
            QCoreApplication::processEvents();
            QImage taken(tree->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            tree->viewport()->render(&taken);
            return taken;
        };
        const QImage without = shot();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(tree->hasFocus());
        EXPECT_TRUE(shot() != without) << "no frame";
        before->setFocus();
        EXPECT_TRUE(shot() == without);
        // Filled anew while it has the keyboard.
        tree->setFocus();
        tree->rebuild([&] { tree->add(nullptr, "003", "北区"); });
        const QImage filled = shot();
        before->setFocus();
        EXPECT_TRUE(shot() != filled) << "no frame once filled anew";
    }
}

DB_TEST_F(Selectors, a_tree_shows_a_scroll_bar_as_it_shows_only_when_its_nodes_overflow_it) {
    for (const int nodes : {3, 30}) {
        CodeTree tree;
        tree.resize(150, 120);
        for (int node = 0; node < nodes; ++node)
            tree.add(nullptr, QString::number(node), "节点");
        tree.show();
        EXPECT_EQ(tree.verticalScrollBar()->isVisible(), nodes == 30) << nodes;
    }
}

} // namespace
