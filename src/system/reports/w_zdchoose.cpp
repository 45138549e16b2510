#include "system/reports/w_zdchoose.h"

#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "system/reports/column_layout.h"
#include "system/reports/heading.h"

// Chooses the columns that a report shows and prints. Answers "ok" once the choice is stored, else "no".
class w_zdchoose final : public wroot_response {
public:
    using Parameter = FieldChoiceRequest;

    explicit w_zdchoose(const FieldChoiceRequest& request)
        : wroot_response({.title = "报表-----字段选择", .size = {400, 560}}), code(request.code),
          report(request.report) {
        const QString page = request.caption == "F" ? "选择字段" : on_one_line(request.caption) + "字段选择";
        auto* all = named("rb_1", new uo_xpradiobutton("全选", [this] { tick_all(true); }));
        auto* none = named("rb_2", new uo_xpradiobutton("全清", [this] { tick_all(false); }));
        lay_out(Column{Grow{Tabs{{page, Column{Row{stretch, all, none}, fields}}}},
                       Row{stretch, button("cb_3", "确定(&O)", [this] { save(); }),
                           button("cb_4", "退出(&E)", [this] { close(); })}});
        set_result("no");

        fields->setToolTip("确定显示或打印的字段");
        fields->set_header_sort(false);
        fields->edit_only({"fdb_xs"});
        fields->on_click([](DataRow row, const QString& column) {
            if (column == "fds_zdsm")
                row.set("fdb_xs", !row["fdb_xs"].flag());
        });
    }

private:
    void open() override {
        require(report, "请先打开一张报表！");
        read_layout(*fields, *report, code);
        fields->focus_on();
    }

    void tick_all(bool on) {
        for (const DataRow row : fields->rows())
            row.set("fdb_xs", on);
    }

    void save() {
        require(fields->accept_text(), {});
        save_field_choice(*fields, *report, code);
        message("保存成功！");
        close_with("ok");
    }

    const QString code;
    const DataWindow* const report;
    DataWindow* fields = grid("dw_1", "d_print_zdxz");
};

REGISTER_WINDOW(w_zdchoose);
