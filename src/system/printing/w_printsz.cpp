#include "controls/inputs/edits.h"
#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "platform/views/print/paper.h"

// Sets the paper of the layout that a designer hands over, and the height of its detail band, so that one copy or two
// go on a page.
class w_printsz final : public wroot_response {
public:
    using Parameter = DataWindow*;

    explicit w_printsz(DataWindow* layout) : wroot_response({.title = "打印设置", .size = {420, 0}}), idw_dw(layout) {
        auto* one_copy = named("rb_1", new uo_xpradiobutton(
                                           "一份", [this] { suggest(); }, true));
        lay_out(Column{Tabs{{"页面设置", Column{paper, Group{"一页上打印的份数", Row{one_copy, two_copies}},
                                                Row{"数据窗口高度：", height, in_millimetres, stretch}}}},
                       Row{stretch, button("cb_3", "确定(&O)", [this] { apply(); }),
                           button("cb_4", "退出(&E)", [this] { close(); })}});
        paper->insert_row();
        paper->set_read_only(false);
        paper->after_change("aaa", [this](DataRow) { suggest(); });
        two_copies->on_click = [this] { suggest(); };
        height->fit_characters(8);
        when(height, &QLineEdit::textChanged, [this] {
            in_millimetres->setText(
                typed_height() > 0 ? QString("（%1 毫米）").arg(typed_height() / units_per_millimetre, 0, 'f', 1) : "");
        });
    }

private:
    // The height is given in sixteenths of a millimetre.
    static constexpr double units_per_millimetre = 16;
    static constexpr int a4 = 9, a4_small = 10, a5 = 11, detail = static_cast<int>(Band::detail);

    // It starts at the layout's own paper, so that a change of height alone leaves that as it is; a paper that it does
    // not offer is left unchosen.
    void open() override {
        require(idw_dw, "请先选择要调整的模板！");
        const int own = paper_code(idw_dw->definition().paper);
        paper->row(1).set("aaa", own == a4 || own == a4_small || own == a5 ? Value(own) : null);
        height->setText(QString::number(present_height()));
    }

    int present_height() const { return qRound(idw_dw->definition().bands[detail] * units_per_millimetre); }
    int typed_height() const { return height->text().trimmed().toInt(); }

    // Empty for a band that fits twice already.
    QString wf_chagedwsize(bool on_a5, bool twice) const {
        if (!twice)
            return on_a5 ? "2950" : "4200";
        const int half = on_a5 ? 1470 : 2100;
        return present_height() > half ? QString::number(half) : "";
    }

    // Not without a paper to fit the band to.
    void suggest() {
        if (const Value chosen = paper->get("aaa"); !chosen.is_null())
            height->setText(wf_chagedwsize(chosen == a5, two_copies->isChecked()));
    }

    void apply() {
        if (typed_height() <= 0)
            return;
        idw_dw->change_definition([this](Definition& layout) {
            if (const int code = int(paper->get("aaa").integer()); code > 0)
                layout.paper.size = paper_size(code);
            layout.bands[detail] = typed_height() / units_per_millimetre;
        });
        close();
    }

    DataWindow* const idw_dw;
    DataWindow* paper = grid("dw_1", "d_printsz");
    uo_xpradiobutton* two_copies = named("rb_2", new uo_xpradiobutton("两份"));
    uo_xp_textbox* height = named("sle_1", new uo_xp_textbox);
    QLabel* in_millimetres = new QLabel;
};

REGISTER_WINDOW(w_printsz);
