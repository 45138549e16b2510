#include "platform/views/print/print.h"
#include "support/desk/desk.h"
#include "support/desk/pdf.h"
#include "support/engines/engines.h"

#include <QBoxLayout>

using testing::ElementsAre;

namespace {

// Shows the definition that it is opened with.
class w_test_pages final : public Window {
public:
    using Parameter = QString;
    explicit w_test_pages(const QString& name) : Window({.title = name, .size = {760, 600}}) {
        auto* pages = new DataWindow(name);
        pages->setObjectName("dw_1");
        (new QVBoxLayout(this))->addWidget(pages);
    }
};

class PagesOnScreen : public DatabaseTest {
protected:
    DataWindow& open(const QString& definition) {
        desk.open("w_test_pages", definition);
        return desk.grid("dw_1");
    }

    Desk desk;
};

} // namespace

REGISTER_WINDOW(w_test_pages);

TEST_F(PagesOnScreen, AContractIsFilledInPlaceUnlessItIsReadOnly) {
    DataWindow& contract = open("t_contract");
    desk.run([&] {
        contract.add_row({{"seller", "滨江置业"}, {"terms", QString("条款。").repeated(500)}, {"agreed", 0}});
    });
    desk.select("dw_1", 1, "buyer");
    EXPECT_EQ(contract.editor("buyer"), nullptr);

    desk.run([&] { contract.set_read_only(false); });
    desk.select("dw_1", 1, "seller");
    EXPECT_EQ(contract.editor("seller"), nullptr);
    desk.select("dw_1", 1, "buyer");
    desk.type("张三");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(contract.get("buyer"), Value("张三"));
    desk.press(Qt::Key_Return);
    ASSERT_EQ(contract.current_column(), "days");
    EXPECT_TRUE(contract.rect().contains(contract.cell_rect(contract.current(), "days"))) << "its page is in sight";

    desk.type("90");
    desk.press(Qt::Key_Return);
    desk.press(Qt::Key_Space);
    EXPECT_EQ(contract.get("days"), Value(90));
    EXPECT_EQ(contract.get("agreed"), Value(1));
}

// An editor covers nothing that stands beside its blank, however short the blank and however long what is typed; only
// where the line stands empty after it is it wider, to hold a few letters.
TEST_F(PagesOnScreen, ABlanksEditorStaysWithinItOrGrowsOnlyWhereNothingStands) {
    DataWindow& contract = open("t_contract");
    desk.run([&] {
        contract.add_row({{"seller", "滨江置业"}});
        contract.set_read_only(false);
    });
    const auto editor_of = [&](const char* column) {
        QRect place;
        desk.run([&] {
            const QWidget* editor = contract.editor(column);
            place = editor ? QRect(editor->mapTo(&contract, QPoint()), editor->size()) : QRect();
        });
        return place;
    };
    desk.select("dw_1", 1, "buyer");
    const QRect blank = contract.cell_rect(contract.current(), "buyer");
    const QRect beside = contract.cell_rect(contract.current(), "nationality");
    ASSERT_LT(blank.width(), 90) << "an empty blank is short";
    for (const char* typed : {"", "张", "张三李四王五赵六钱七孙八周九吴十"}) {
        desk.type(typed);
        const QRect editor = editor_of("buyer");
        EXPECT_EQ(editor.left(), blank.left()) << typed;
        EXPECT_EQ(editor.right(), blank.right()) << typed;
        EXPECT_FALSE(editor.intersects(beside)) << typed;
    }
    desk.press(Qt::Key_Return);
    const QRect after = contract.cell_rect(contract.current(), "nationality");
    ASSERT_EQ(contract.current_column(), "nationality");
    ASSERT_LT(after.width(), 90);
    const QRect editor = editor_of("nationality");
    EXPECT_EQ(editor.left(), after.left());
    EXPECT_EQ(editor.width(), 90) << "the end of its line is empty";
}

TEST_F(PagesOnScreen, ThePreviewFollowsTheRowsAndItsPagesAreThosePrinted) {
    DataWindow& slips = open("t_slip");
    desk.run([&] { slips.set_preview(true); });
    EXPECT_EQ(desk.text("page"), "第 1 页，共 1 页");
    desk.run([&] {
        for (const char* payer : {"甲", "乙", "丙", "丁"})
            slips.add_row({{"payer", payer}});
    });
    desk.click("下一页");
    EXPECT_EQ(desk.text("page"), "第 2 页，共 4 页");
    desk.fill("zoom", "200%");
    EXPECT_EQ(desk.text("page"), "第 2 页，共 4 页");

    desk.run([&] { print(slips, {.sides = PrintOptions::Sides::even}); });
    const Pdf pdf(desk.printed().value(0));
    EXPECT_EQ(pdf.page_count(), 2);
    EXPECT_EQ(pdf.page_of("丁"), 2);
}

TEST_F(PagesOnScreen, ACrosstabFollowsItsRows) {
    DataWindow& history = open("t_price_history");
    desk.run([&] {
        for (const char* room : {"102", "101", "102"})
            history.add_row({{"room", room}, {"round", "第1次"}, {"price", 5}});
    });
    EXPECT_THAT(desk.column("crosstab", "room"), ElementsAre("101", "102"));
}
