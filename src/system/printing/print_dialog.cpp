#include "system/printing/print_dialog.h"

#include "platform/runtime/help.h"
#include "platform/runtime/printers.h"
#include "platform/views/print/printout.h"

PrintDialog::PrintDialog(const PrintRequest& request, const Captions& captions)
    : wroot_response({.title = "打印", .size = {520, 0}}), request(request) {
    auto* sides_label = new QLabel(captions.sides);
    sides_label->setBuddy(sides);
    auto* hint = new QLabel("输入页号或其范围，例如：2,5,8-10");
    hint->setEnabled(false);
    const Column choices{Row{"打印份数:", copies, stretch},
                         Group{"页码范围", Column{all_pages, current_page, Row{listed_pages, Grow{range}}, hint}},
                         Row{sides_label, Grow{sides}}};
    const Column commands{button("cb_ok", captions.ok, [this] { accept(); }),
                          button("cb_printer", captions.set_up, [this] { set_up(); }),
                          button("cb_cancel", captions.cancel, [this] { close(); }),
                          stretch,
                          to_file,
                          collate};
    lay_out(Column{Row{"当前打印机:", Grow{printer_shown}}, Row{Grow{choices}, commands}});
    set_result(-1);

    printer_shown->setReadOnly(true);
    printer_shown->setFocusPolicy(Qt::NoFocus);
    copies->set_value(1);
    collate->setChecked(true);
    for (uo_xpradiobutton* choice : {all_pages, current_page, listed_pages})
        choice->on_click = [this] { wf_page_range(); };
    // The pages are typed next, by whoever chose them by their key.
    listed_pages->on_click = [this] {
        wf_page_range();
        range->setFocus();
    };
    wf_page_range();
    show_printer();
}

void PrintDialog::open() {
    require(request.store && request.options, "没有要打印的内容！");
    copies->setFocus();
    copies->selectAll();
}

void PrintDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !dynamic_cast<uo_c_basebutton*>(focusWidget()))
        guarded([this] { accept(); });
    else
        wroot_response::keyPressEvent(event);
}

void PrintDialog::ue_help() {
    show_help({"w_rept_bbll"}, traits().title);
}

void PrintDialog::show_printer() {
    printer_shown->setText(printer_name());
}

void PrintDialog::wf_page_range() {
    range->setEnabled(listed_pages->isChecked());
    if (!listed_pages->isChecked())
        range->clear();
}

void PrintDialog::accept() {
    if (!to_file->isChecked() && printer_shown->text().isEmpty()) {
        const QString to_a_file = "勾选“打印到文件”，可以保存为 PDF 文件。";
        if (const Printers& known = printers(); known.silent) {
            Refusal silence = silent_print_system(known.server);
            silence.detail += '\n' + to_a_file;
            throw silence;
        }
        throw Refusal("没有安装打印机，请检查！", to_a_file);
    }
    const DataStore& store = *request.store;
    // The print goes on with this layout; 取消 on its bar leaves the dialog open.
    const std::shared_ptr<const Printout> laid_out = lay_out_to_print(store);
    PrintOptions chosen{.collate = collate->isChecked(),
                        .range =
                            current_page->isChecked() ? pages_of_row(*laid_out, store.current_row()) : range->text(),
                        .sides = static_cast<PrintOptions::Sides>(sides->currentIndex()),
                        .laid_out = laid_out};
    // Pages that are not there are refused while they can still be corrected.
    pages_to_print(chosen, laid_out->page_count());
    chosen.copies = std::max(1, int(copies->value().integer()));
    if (to_file->isChecked()) {
        chosen.file = choose_file_to_save("保存文件", "PDF 文件 (*.pdf)");
        if (chosen.file.isEmpty())
            return;
        chosen.file_named = true;
    }
    *request.options = chosen;
    close_with(1);
}

// The print dialog of reports; its 打印设置 chooses the printer.
class w_dwprint final : public PrintDialog {
public:
    explicit w_dwprint(const PrintRequest& request) : PrintDialog(request, {"确定", "打印设置(&S)", "取消"}) {}

private:
    void set_up() override {
        set_up_printer();
        show_printer();
    }
};

REGISTER_WINDOW(w_dwprint);

bool ask_and_print(const DataStore& store) {
    PrintOptions options;
    return open_window("w_dwprint", PrintRequest{&store, &options}).integer() == 1 && print(store, options);
}
