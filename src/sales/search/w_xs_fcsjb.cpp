#include "sales/search/w_xs_fcsjb.h"

#include "framework/sheet.h"
#include "functions/export_import.h"
#include "platform/runtime/help.h"
#include "sales/search/quotation.h"
#include "system/printing/print_dialog.h"
#include "system/templates/layout_edits.h"
#include "system/templates/library.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

const QString sheet_entry = "d_twzx_sjd";

// The layout as a customer sees it.
Definition for_quoting(Definition layout) {
    for (const char* setting : {"ajqz", "jsfs", "ajqz_t"})
        if (PageObject* object = layout.object(QString(setting)))
            switch_on(*object, false);
    if (PageObject* fee = layout.object(u"ajfy_t"), *monthly = layout.object(u"ajyg_t"); fee && monthly)
        fee->at.moveTop(monthly->at.top());
    for (const QString& field : instalment_fields())
        if (ColumnDef* column = layout.column(field))
            column->read_only = true;
    return layout;
}

} // namespace

// Quotes a unit under the office's usual terms, which the operator can vary, or set up anew.
class w_xs_fcsjb final : public wroot_sheet {
public:
    using Parameter = QuotationRequest;

    explicit w_xs_fcsjb(const QuotationRequest& quotation)
        : wroot_sheet({.title = "房价计算单", .picture = "05_03_3.gif", .size = {900, 720}}), unit(quotation.unit) {
        add_toolbar({"PRINT", Tool("SAVE").disabled(), Tool("EXPORT").unrestricted(), "EXIT", "HELP"});
        toolbar()->add_widget(named("cb_5", new uo_c_basebutton(
                                                "算价单设置", "root.ICO", [this] { set_up(); }, "020314")));
        toolbar()->add_widget(named("cb_4", new uo_c_basebutton(
                                                "打印预览", "report.ICO", [this] { toggle_preview(); }, "030411")));
        lay_out(Column{Grow{sheet}});
        sheet->set_read_only(false);
        sheet->before_change("", [this](Edit& edit) { follow_entry(edit); });
    }

private:
    void open() override {
        sheet->set_definition(for_quoting(layout_of(sheet_entry)));
        require(f_setwhere(*sheet, "tb_zl_fczlb.fds_fcbm = ?"_sql(unit)) > 0, "数据不存在，请检查！");
        quote();
    }

    // Gives each parameter what the operator typed for this quotation, or else the office's default.
    void wf_setvalue() {
        for (const ColumnDef& column : sheet->definition().columns) {
            const Value value = varied.value(column.name, column.initial);
            if (column.tag == "1" && (column.type == Type::number || !value.is_null()))
                sheet->set(column.name, column.type == Type::number ? value.number() : value);
        }
    }

    void quote() {
        wf_setvalue();
        wf_jsvalue(sheet->current(), Rounding::of(unit));
        sheet->set("xxdb", gs_czyxm);
    }

    // A mortgage fee is typed as its amount, from which nothing follows.
    void follow_entry(Edit& edit) {
        if (setting_up || edit.value.text().isEmpty() || edit.column.startsWith("ajfy"))
            return;
        varied[edit.column] = edit.value;
        quote();
        edit.value = sheet->get(edit.column); // a term of 0 has become the usual one
    }

    void set_up() {
        sheet->set_definition(layout_of(sheet_entry));
        setting_up = true;
        toolbar()->of_toolsetenabled("SAVE", true);
        varied.clear();
        sheet->insert_row();
        wf_setvalue();
    }

    void ue_action_save() override {
        if (!setting_up || !sheet->accept_text())
            return;
        Definition layout = sheet->definition();
        for (ColumnDef& column : layout.columns)
            if (column.compute.isEmpty())
                column.initial = sheet->get(column.name).or_else(column.initial);
        try {
            save_layout(layout);
        } catch (const Refusal& refusal) {
            throw Refusal("保存位置失败,请检查文件\r\n" + library_path() + "\r\n是否具有只读属性，若有,改成存档文件",
                          refusal.text());
        }
        message("保存成功!");
        QApplication::beep();
    }

    void toggle_preview() {
        if (sheet->accept_text())
            sheet->set_preview(!sheet->is_preview());
    }

    void ue_action_print() override {
        if (sheet->accept_text())
            ask_and_print(*sheet);
    }

    void ue_action_export() override {
        if (sheet->accept_text())
            f_export(*sheet);
    }

    void ue_help() override { show_help({"0204"}, "房价计算单"); }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape)
            post("ue_action_closeedit");
        else
            wroot_sheet::keyPressEvent(event);
    }

    const QString unit;
    DataWindow* sheet = grid("dw_1", {});
    bool setting_up = false;
    // The parameters that this quotation varies.
    QHash<QString, Value> varied;
};

REGISTER_WINDOW(w_xs_fcsjb);
