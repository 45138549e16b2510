// A window is opened with what it declares as its `Parameter`, handed over whole, and refuses any other type. These
// check every registered window against what each kind of opener that names it only at run time hands over.

#include "framework/report_list.h"
#include "platform/runtime/window.h"
#include "samples/whole_office.h"
#include "samples/window_parameters.h"
#include "shell/frame/modules.h"
#include "support/engines/engines.h"
#include "system/reports/catalogue.h"
#include "system/reports/report_sheet.h"

#include <gtest/gtest.h>
#include <typeindex>

namespace {

std::string type_of(const QString& window) {
    const std::type_info* takes = window_parameter(window);
    return takes ? takes->name() : "no window";
}

TEST(Door, every_report_of_the_catalogue_opens_in_a_window_that_takes_its_entry) {
    int windows = 0;
    for (int number = 1; number < 1000; ++number) {
        const QString window = report_window(QString("%1").arg(number, 6, 10, QChar('0')));
        if (window.isEmpty())
            continue;
        ++windows;
        EXPECT_EQ(type_of(window), typeid(ReportEntry).name()) << window.toStdString();
    }
    EXPECT_GT(windows, 0);
}

TEST(Door, every_menu_item_hands_its_window_what_the_window_takes) {
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (item.window.isEmpty() || !has_window_class(item.window))
                continue;
            if (item.module.isEmpty()) {
                EXPECT_EQ(type_of(item.window), typeid(ReportListRequest).name()) << item.window.toStdString();
            } else if (!item.reports.isEmpty()) {
                EXPECT_EQ(type_of(item.window), typeid(ReportEntry).name()) << item.window.toStdString();
            }
        }
}

// The gallery and the walk through every window open each as its openers do.
DB_TEST(Door, the_sample_opener_hands_every_registered_window_what_it_takes) {
    sample::make_office(30);
    sample::Opener opener;
    for (const QString& window : window_classes()) {
        const std::any given = opener.parameter_for(window);
        const std::type_info* takes = window_parameter(window);
        ASSERT_TRUE(takes) << window.toStdString();
        if (given.has_value()) {
            EXPECT_EQ(std::type_index(given.type()), std::type_index(*takes)) << window.toStdString();
        }
    }
}

} // namespace
