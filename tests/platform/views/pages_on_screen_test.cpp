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
    ASSERT_EQ(contract.current_column(), "days");
    EXPECT_TRUE(contract.rect().contains(contract.cell_rect(contract.current(), "days"))) << "its page is in sight";

    desk.type("90");
    desk.press(Qt::Key_Return);
    desk.press(Qt::Key_Space);
    EXPECT_EQ(contract.get("days"), Value(90));
    EXPECT_EQ(contract.get("agreed"), Value(1));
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
