// On the smallest screen that an office uses, 1024 × 768. These tests are run on such a screen as well, and are
// skipped on any other.

#include "platform/runtime/layout.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

class SmallScreen : public DatabaseTest {
protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->size() != QSize(1024, 768))
            GTEST_SKIP() << "for a screen of 1024 x 768";
        gs_workpath = directory();
        sample::make_office(300);
        sample::sit_down(super_user_code);
    }

    // The window in front fits its screen, and so does the least that it can be made.
    void expect_fits() {
        Window& window = *desk.window();
        const QSize room = room_alone(window);
        EXPECT_EQ(window.size().boundedTo(room), window.size());
        EXPECT_EQ(window.minimumSize().boundedTo(room), window.minimumSize());
        EXPECT_EQ(cut_off_controls(window), QStringList());
    }

    Desk desk;
};

// Once 销售登记 has shown a sale's form, the change's window is laid out in another order as it opens, and is asked
// for a moment for the room of all of that form's places on one line. On the sample office the new sale's payment
// methods are still to be had, and its field says so at length.
DB_TEST_IN(SmallScreen, SmallScreen, a_unit_change_fits_after_a_sale_was_shown, Engine::sqlite) {
    desk.open("w_xs_xsdj");
    desk.open("w_xs_hfcl");
    desk.click("cb_3");
    desk.select("dw_1", 2);
    ASSERT_EQ(desk.shown("dw_1", "tb_kh_khzlb_fds_khmc"), "胡雪");
    desk.click("新增");
    ASSERT_EQ(desk.window_class(), "w_xs_hflr");
    expect_fits();
    const auto* method = qobject_cast<QComboBox*>(desk.grid("dw_3").editor("fds_fsbm"));
    ASSERT_TRUE(method);
    EXPECT_THAT(method->lineEdit()->placeholderText().toStdString(), testing::HasSubstr("付款方式设置"));
    expect_fits();
}

} // namespace
