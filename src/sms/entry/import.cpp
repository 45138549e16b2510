#include "platform/core/text.h"
#include "platform/db/schema.h"
#include "platform/files/table.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"
#include "sms/entry/entry.h"
#include "sms/outbox/outbox.h"

namespace sms {

MessageEntry* open_entry() {
    return dynamic_cast<MessageEntry*>(find_window("w_qf_dxlr"));
}

ImportedNumbers numbers_in(const std::vector<Values>& rows, int first_line) {
    const int widest = Schema::instance().table(u"tb_dx_dfxx")->column(u"fdv_sjhm")->width;
    ImportedNumbers found;
    for (int place = std::ssize(rows) - 1; place >= 0; --place) {
        const QString number = rows[place].empty() ? QString() : rows[place].front().text().trimmed();
        if (number.isEmpty())
            continue;
        const int line = first_line + place;
        if (gbk_width(number) > widest)
            throw Refusal(
                QString("在 %1 行的接收手机号:'%2'太长,最多 %3 个字符!").arg(line).arg(excerpt(number)).arg(widest));
        if (is_doubtful_number(number))
            found.warnings.append(QString("在 %1 行的接收手机号:'%2'有错,请检查!").arg(line).arg(excerpt(number)));
        else
            found.numbers.prepend(number);
    }
    return found;
}

void import_recipients(MessageEntry& entry) {
    const QString text = entry.message_text();
    require(!text.isEmpty(), "请输入群发内容！");
    check_fits_outbox({}, text);
    const QString path = choose_file_to_open("选择文件", "Excel 文件 (*.xls *.xlsx);;Text 文件 (*.TXT)");
    if (path.isEmpty())
        return;
    ImportedNumbers imported;
    if (names_workbook(path)) {
        std::vector<Values> rows = read_workbook(path);
        if (!rows.empty())
            rows.erase(rows.begin());
        imported = numbers_in(rows, 2);
    } else {
        imported = numbers_in(read_tab_text(path), 1);
    }
    warn_of_each(imported.warnings, imported.warnings.size() == 1 ? "这个号码没有导入。" : "这些号码没有导入。",
                 "信息提示");

    const Message common{
        .scheduled = entry.scheduled_time(), .category = entry.category(), .category_name = entry.category_title()};
    for (const QString& number : imported.numbers) {
        Message one = common;
        one.number = number;
        one.text = text;
        add_to_list(entry.list(), one);
    }
}

} // namespace sms
