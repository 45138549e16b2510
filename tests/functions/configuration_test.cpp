#include "functions/configuration.h"

#include "platform/core/text.h"
#include "platform/runtime/workpath.h"
#include "support/main/printers.h"

#include <QTemporaryDir>

namespace {

TEST(Configuration, AKeyIsWrittenIntoItsSectionAndEveryOtherLineStays) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    QFile file(sinifile());
    file.open(QFile::WriteOnly);
    file.write(to_gbk(u"; 售楼处\r\n[application]\r\nzxtmc = 销售=系统\r\n\r\n[Other]\r\nUserID=x\r\n"));
    file.close();

    EXPECT_EQ(profile_string("Application", "ZXTMC"), "销售=系统");
    EXPECT_EQ(profile_string("Application", "UserID"), "");
    EXPECT_THROW(configured_database(), Refusal);
    set_profile_string("Application", "UserID", "a");
    set_profile_string("Application", "UserID", "李\n[Database]");
    set_profile_string("New", "Key", "1");

    file.open(QFile::ReadOnly | QFile::Text);
    EXPECT_EQ(
        from_gbk(file.readAll()),
        "; 售楼处\n[application]\nzxtmc = 销售=系统\nUserID=李 [Database]\n\n[Other]\nUserID=x\n\n[New]\nKey=1\n");
}

} // namespace
