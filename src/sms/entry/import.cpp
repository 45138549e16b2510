#include "functions/export_import.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/import_limits.h"
#include "platform/files/table.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"
#include "sms/entry/entry.h"
#include "sms/outbox/outbox.h"

namespace sms {

MessageEntry* open_entry() {
    return dynamic_cast<MessageEntry*>(find_window("w_qf_dxlr"));
}

ImportedNumbers numbers_in(const std::vector<Values>& rows, int first_line,
                           const std::function<void(qsizetype)>& checked) {
    ImportedNumbers found;
    for (int line = first_line; const Values& row : rows) {
        const QString number = row.empty() ? QString() : row.front().text().trimmed();
        if (!number.isEmpty()) {
            try {
                check_fits_outbox(number, {});
            } catch (const Refusal& unfit) {
                throw import_refusal(line, 1, number, unfit.text());
            }
            if (is_doubtful_number(number))
                found.warnings.append(QString("在 %1 行的接收手机号:'%2'有错,请检查!").arg(line).arg(excerpt(number)));
            else
                found.numbers.append(number);
        }
        ++line;
        if (checked)
            checked(line - first_line);
    }
    return found;
}

void import_recipients(MessageEntry& entry) {
    const QString text = entry.message_text();
    require(!text.isEmpty(), "请输入群发内容！");
    check_fits_outbox({}, text);
    const QString path = choose_file_to_import();
    if (path.isEmpty())
        return;
    ImportProgress progress;
    progress.begin(true);
    ImportedNumbers imported;
    try {
        const ImportedFile file = read_imported_file(path, progress);
        imported = numbers_in(file.rows, file.first_line,
                              [&](qsizetype checked) { progress.checked(checked, std::ssize(file.rows)); });
    } catch (Refusal& refusal) {
        // A cell that the box quotes by its start could be in any file.
        name_the_file(refusal, path);
        throw;
    }
    if (!imported.warnings.isEmpty()) {
        progress.hide();
        warn_of_each(imported.warnings, imported.warnings.size() == 1 ? "这个号码没有导入。" : "这些号码没有导入。",
                     "信息提示");
    }

    const Message common{.scheduled = entry.scheduled_time(),
                         .category = entry.category(),
                         .category_name = entry.category_title(),
                         .submitted = get_datetime()};
    progress.enter(imported.numbers.size());
    for (const QString& number : imported.numbers) {
        progress.step();
        Message one = common;
        one.number = number;
        one.text = text;
        add_to_list(entry.list(), one);
    }
}

} // namespace sms
