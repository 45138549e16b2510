#include "system/templates/form_print.h"

#include "platform/runtime/help.h"
#include "system/printing/print_dialog.h"
#include "system/templates/library.h"

namespace {

// No condition picks no document, rather than all of them. The argument of a layout that fills a letter too is null.
void fill(DataStore& store, Definition layout, const Sql& condition) {
    store.set_definition(std::move(layout));
    if (!condition.empty())
        store.retrieve_where(condition, Values(store.definition().arguments.size(), null));
}

void require_document(const DataStore& store) {
    require(store.row_count() > 0, "数据不存在，请检查！");
}

} // namespace

bool print_form(const QString& code, const Sql& condition) {
    DataStore document;
    fill(document, form_template(code).printed_layout(), condition);
    require_document(document);
    return print(document);
}

w_xt_pjdy::w_xt_pjdy(const FormRequest& document, const QString& title, const QString& picture)
    : wroot_sheet({.title = title, .picture = picture, .size = {900, 700}}), request_(document) {
    lay_out(Column{Grow{shown}, Grow{printed},
                   Row{stretch, button("cb_1", "预览(&V)", [this] { toggle_preview(); }),
                       button("cb_ok", "打印(&P)", [this] { ue_action_print(); }),
                       button("cb_exit", "退出(&E)", [this] { close(); })}});
    printed->hide();
}

void w_xt_pjdy::open() {
    const FormTemplate form = form_template(request_.form);
    fill(*shown, form.shown_layout(), request_.rows);
    fill(*printed, form.printed_layout(), request_.rows);
}

QString w_xt_pjdy::file_name() const {
    if (printed->row_count() != 1 || !printed->has_column("fds_sjh") || printed->get("fds_sjh").is_blank())
        return wroot_sheet::file_name();
    return traits().title + '_' + printed->get("fds_sjh").text();
}

void w_xt_pjdy::toggle_preview() {
    const bool on = !printed->is_preview();
    printed->set_preview(on);
    shown->setVisible(!on);
    printed->setVisible(on);
}

void w_xt_pjdy::ue_action_print() {
    require_document(*printed);
    ask_and_print(*printed);
}

void w_xt_pjdy::ue_help() {
    show_help({"0606"}, "票据打印");
}

REGISTER_WINDOW(w_xt_pjdy);
