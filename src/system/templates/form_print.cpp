#include "system/templates/form_print.h"

#include "platform/core/error.h"
#include "platform/runtime/help.h"
#include "system/printing/print_dialog.h"
#include "system/templates/library.h"

namespace {

// No keys pick no document, rather than all of them. The argument of a layout that fills a letter too is null.
void fill(DataStore& store, Definition layout, const QStringList& keys) {
    store.set_definition(std::move(layout));
    if (keys.isEmpty())
        return;
    const Definition& form = store.definition();
    if (form.keys.isEmpty())
        throw Error(QString("打印格式 %1 没有说明按哪一列取数据。").arg(form.name));
    store.retrieve_where(one_of(Sql::column(form.keys), keys), Values(form.arguments.size(), null));
}

void require_document(const DataStore& store) {
    require(store.row_count() > 0, "数据不存在，请检查！");
}

} // namespace

bool print_form(const QString& code, const QStringList& keys) {
    DataStore document;
    fill(document, form_template(code).printed_layout(), keys);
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
    fill(*shown, form.shown_layout(), request_.keys);
    fill(*printed, form.printed_layout(), request_.keys);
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
