#include "framework/sheet.h"
#include "platform/views/page/page_object.h"
#include "system/templates/layout_edits.h"

// The fields of a sheet that have a label: those it does not show, to choose from, and those it shows. It answers
// the name of the field chosen, or "no".
class w_xt_bqxz final : public wroot_response {
public:
    using Parameter = DataWindow*;

    explicit w_xt_bqxz(DataWindow* sheet) : wroot_response({.title = "标签选择", .size = {560, 480}}), ldw_dw(sheet) {
        lay_out(Column{Grow{Row{Grow{Column{"可选字段：", Grow{available}}}, Grow{Column{"已选字段：", Grow{shown}}}}},
                       Row{stretch, button("cb_ok", "确定(&O)", [this] { choose(); }),
                           button("cb_exit", "退出(&E)", [this] { close_with("no"); })}});
    }

private:
    void open() override {
        if (!ldw_dw) {
            close();
            return;
        }
        const Definition& layout = ldw_dw->definition();
        for (const PageObject& object : layout.objects) {
            const QString label = description_of(layout, object);
            if (object.kind == PageObject::Kind::text || !is_field(object) || label.isEmpty())
                continue;
            (is_switched_on(object) ? shown : available)->insert_row({{"fds_zdmc", object.name}, {"fds_bqmc", label}});
        }
    }

    void choose() {
        require(available->current_row() > 0, "请选择标签名称！");
        close_with(available->row(available->current_row())["fds_zdmc"].text());
    }

    DataWindow* const ldw_dw;
    DataWindow* available = grid("dw_1", "d_bqxz");
    DataWindow* shown = grid("dw_2", "d_bqxz");
};

REGISTER_WINDOW(w_xt_bqxz);
