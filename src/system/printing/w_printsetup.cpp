#include "controls/inputs/radio_button.h"
#include "framework/sheet.h"
#include "platform/runtime/help.h"
#include "platform/runtime/look.h"
#include "platform/views/print/paper.h"
#include "system/printing/page_setup.h"
#include "system/templates/design_surface.h"
#include "system/templates/library.h"

namespace {

// A written sheet of that size, in pixels.
QLabel* sheet_picture(QSize size) {
    constexpr int side = 36;
    auto* label = new QLabel;
    QPixmap picture(QSize(side, side) * label->devicePixelRatio());
    picture.setDevicePixelRatio(label->devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect sheet(QPoint(side - size.width(), side - size.height()) / 2, size);
    painter.setPen(look::text);
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(look::accent);
    for (int y = sheet.top() + 6; y < sheet.bottom() - 2; y += 5)
        painter.drawLine(sheet.left() + 5, y, sheet.right() - 4, y);
    painter.end();
    label->setPixmap(picture);
    return label;
}

} // namespace

// Chooses paper and orientation of a report or a form template. They go into its catalogue row, to the DataWindow that
// is about to be printed, and into that one's entry of the template library.
class w_printsetup : public wroot_response {
public:
    using Parameter = stru_cw_sksj;

    explicit w_printsetup(const stru_cw_sksj& target) : w_printsetup(target, target.sklx) {}

protected:
    w_printsetup(const stru_cw_sksj& target, PrintKind kind)
        : wroot_response({.title = "打印设置", .size = {440, 0}}), is_bbbm(target.bbbm), kind(kind),
          printed(target.dw1) {
        const Group direction(
            "方向", Row{sheet_picture({24, 32}), portrait, stretch, sheet_picture({32, 24}), landscape, stretch});
        lay_out(Column{Tabs{{"页面设置", Column{choices, direction}}},
                       Row{stretch, button("cb_3", "确定(&O)", [this] { save(); }),
                           button("cb_4", "退出(&E)", [this] { close(); })}});

        const PageCodes stored = stored_page(is_bbbm, kind);
        choices->insert_row({{"aaa", stored.paper}});
        choices->set_read_only(false);
        (stored.orientation == orientation::landscape ? landscape : portrait)->setChecked(true);
        // Told as it is chosen, and again at 确定, which keeps nothing of it.
        choices->after_change("aaa", [this](DataRow) { tell_if_unprintable(); });
        for (uo_xpradiobutton* direction : {portrait, landscape})
            QObject::connect(direction, &QAbstractButton::toggled, this, [this](bool on) {
                if (on)
                    tell_if_unprintable();
            });
    }

    // Inside the transaction.
    virtual void store(PageCodes page) { store_page(is_bbbm, kind, page); }

    const QString is_bbbm;
    DataWindow* const choices = grid("dw_1", "d_printsetup");

private:
    void open() override { require(printed, "没有要打印的内容！"); }
    void ue_help() override { show_help({"w_rept_bbll"}, traits().title); }

    PageCodes chosen() const {
        return {.orientation = portrait->isChecked() ? orientation::portrait : orientation::landscape,
                .paper = int(choices->get("aaa").integer())};
    }

    // The paper of what is about to be printed, on `page`.
    Paper paper_on(PageCodes page) const {
        Paper paper = printed->definition().paper;
        // The default paper takes a form back to the size that it was made for.
        if (page.paper == 0 && has_definition(printed->definition().name))
            paper.size = definition(printed->definition().name).paper.size;
        return with_page(paper, page);
    }

    // What keeps a printed form from printing on `page`, as its print would refuse it; none where it prints.
    std::optional<QString> unprintable_on(PageCodes page) const {
        if (printed->definition().style != Style::page)
            return {};
        Definition layout = printed->definition();
        layout.paper = paper_on(page);
        return print_refusal(layout);
    }

    void tell_if_unprintable() const {
        if (const auto refusal = unprintable_on(chosen()))
            warning(cannot_print_on_it, *refusal);
    }

    void save() {
        require(choices->accept_text(), {});
        const PageCodes page = chosen();
        if (const auto refusal = unprintable_on(page))
            throw Refusal(cannot_print_on_it, *refusal);
        transact("保存失败!", [&] { store(page); });
        printed->change_definition([&](Definition& layout) { layout.paper = paper_on(page); });
        write_to_library();
        close();
    }

    inline static const QString cannot_print_on_it = "版面在这种纸张上不能打印，请另选纸张或方向！";

    // Only the paper: whatever else a window did to its DataWindow is no part of the template.
    void write_to_library() const {
        const Definition& shown = printed->definition();
        try {
            require(!shown.name.isEmpty(), {});
            // An entry that no built-in layout stands behind is refused when read: what is shown is kept instead.
            Definition entry = shown;
            if (!built_in_layout_of(shown.name).isEmpty())
                entry = find_layout(shown.name).value_or(shown);
            entry.paper = shown.paper;
            save_layout(entry);
        } catch (const Refusal& reason) {
            if (shown.name.isEmpty() || QFile::exists(library_path()))
                return warning("保存失败3!", reason.text());
            return message("文件" + QDir::toNativeSeparators(library_path()) + "不存在\r\n不能调整打印位置!",
                           "信息提示");
        }
        message("保存成功!");
    }

    const PrintKind kind;
    DataWindow* const printed;
    uo_xpradiobutton* portrait = named("rb_1", new uo_xpradiobutton("纵向(&P)"));
    uo_xpradiobutton* landscape = named("rb_2", new uo_xpradiobutton("横向(&L)"));
};

REGISTER_WINDOW(w_printsetup);

// The same for a form template, which also goes onto pre-printed paper or plain.
class w_printsetup_td final : public w_printsetup {
public:
    explicit w_printsetup_td(const stru_cw_sksj& target) : w_printsetup(target, PrintKind::form) {
        const Value paper = choices->get("aaa");
        const auto form = find_template(is_bbbm);
        choices->set_definition("d_printsetup_td");
        choices->insert_row({{"aaa", paper}, {"fdb_dyfs", form && !form->on_preprinted_paper}});
    }

private:
    void store(PageCodes page) override {
        w_printsetup::store(page);
        sqlca.execute("update tb_gy_tdmc set fdb_dyfs = ? where fds_tdbm = ?"_sql(choices->get("fdb_dyfs"), is_bbbm));
    }
};

REGISTER_WINDOW(w_printsetup_td);
