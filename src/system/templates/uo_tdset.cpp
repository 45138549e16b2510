#include "system/templates/uo_tdset.h"

#include "controls/inputs/radio_button.h"
#include "platform/core/error.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/popup.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "platform/views/page/page_object.h"
#include "system/graphs/font_choice.h"
#include "system/templates/layout_edits.h"
#include "system/templates/library.h"

#include <QApplication>
#include <QFile>

namespace {

// Fields that the operator does not place, each with the field that it lies over.
std::map<QString, QString> companions_in(const QString& template_code) {
    if (template_code != "03")
        return {};
    return {{"fds_zd1", "fdn_tnmjdj"}, {"fds_zd2", "fdn_fkzj"}, {"fds_zd3", "dxje"}};
}

// Whatever goes wrong in `work` is told as `failure`, with the reason below it.
void attempt(const QString& failure, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Refusal(failure, error.reason());
    }
}

} // namespace

void tell_library_missing(const QString& path, const QString& reason) {
    warning("文件" + path + "不存在\r\n不能调整打印位置!", reason, "信息提示");
}

uo_tdset::uo_tdset(QString template_code, QString entry)
    : is_tdbm(std::move(template_code)), is_yzmc(std::move(entry)) {
    Column{Grow{Row{Grow{surface}, field_choice_page()}},
           Flow{Row{across, step, "毫米", down}, stretch, font, choose, test,
                button("cb_18", "调整高度", "report.ICO", &uo_tdset::set_up_page), store,
                button("cb_11", "预览(P)", "arrow5.ico", &uo_tdset::toggle_preview),
                button("cb_10", "引入数据", "00.ico", &uo_tdset::import_layout)}}
        .fill(this, 6);
    page->hide();
    field_choice->hide();
    step->fit_characters(7);
    step->setToolTip("正数向右、向下，负数向左、向上");
    surface->on_right_click = [this] { m_td(); };

    // An entry that is damaged leaves the designer without a page, so that a sound one can be imported.
    guarded([this] {
        if (auto layout = find_layout(is_yzmc))
            attempt("打印模板有误，请重新引入数据！", [&] { uf_setini(*layout); });
    });
    uf_zt();
}

int uo_tdset::uf_importds(DataStore& store) const {
    const QString path = work_file("cwentry.pbl");
    if (!QFile::exists(path)) {
        tell_library_missing(path);
        return -1;
    }
    const Value entry =
        sqlca.value("select fds_sjck from tb_gy_tdyz where fds_tdbm = ? and fds_yzmc = ?"_sql(is_tdbm, is_yzmc));
    const auto layout = built_in_layout_of(entry.text()).isEmpty() ? std::nullopt : imported_entry(path, entry.text());
    if (layout)
        store.set_definition(*layout);
    return layout ? 1 : -1;
}

void uo_tdset::wf_ini(DataWindow& view) {
    view.accept_text();
    view.change_definition([&](Definition& layout) {
        for (ColumnDef& column : layout.columns)
            if (column.compute.isEmpty())
                column.initial = view.row(1)[column.name].or_else(column.initial);
    });
}

QWidget* uo_tdset::field_choice_page() {
    const auto tick_all = [this](int tick) {
        return [this, tick] {
            for (const DataRow field : fields->rows())
                field.set("fdb_xs", tick);
        };
    };
    fields->edit_only({"fdb_xs"});
    field_choice->setFixedWidth(fontMetrics().horizontalAdvance("字") * 22);
    return Tabs(field_choice, {{"打印字段选择",
                                Column{Grow{fields},
                                       Row{named("rb_2", new uo_xpradiobutton("全选", tick_all(1))),
                                           named("rb_1", new uo_xpradiobutton("全清", tick_all(0))), stretch},
                                       Row{stretch, button("cb_8", "确定(&O)", "OK.ico", &uo_tdset::apply_field_choice),
                                           button("cb_9", "取消(&C)", "Undo.ico", &uo_tdset::close_field_choice)}}}})
        .widget();
}

uo_c_basebutton* uo_tdset::button(const QString& name, const QString& text, const QString& picture,
                                  void (uo_tdset::*action)()) {
    return named(name, new uo_c_basebutton(text, picture, [this, action] { (this->*action)(); }));
}

Definition uo_tdset::on_its_paper(Definition layout) const {
    const auto form = find_template(is_tdbm);
    return form ? form->on_its_paper(std::move(layout)) : layout;
}

void uo_tdset::uf_setini(Definition layout) {
    page->set_definition(on_its_paper(std::move(layout)));
    surface->select({});
    surface->redraw();
    ib_cl = true;
}

void uo_tdset::uf_zt() {
    font->setEnabled(ib_cl);
    step->setEnabled(ib_cl);
    for (uo_c_basebutton* waiting : {across, down, choose, test, store})
        waiting->setEnabled(ib_cl && field_choice->isHidden());
}

// A step that would take some of what prints off the paper is refused, naming how far the page may go.
void uo_tdset::shift(QPointF direction) {
    const double millimetres = step->value().text().toDouble();
    const QPointF by = direction * millimetres;
    if (const auto room = room_on_paper(page->definition()); room && millimetres != 0) {
        const auto [side, free] = by.x() < 0   ? std::pair("左", room->left())
                                  : by.x() > 0 ? std::pair("右", room->right())
                                  : by.y() < 0 ? std::pair("上", room->top())
                                               : std::pair("下", room->bottom());
        // In the hundredths that the step is typed in.
        const double reach = std::max(0.0, std::floor(free * 100 + 0.001) / 100);
        if (std::abs(millimetres) > reach + 0.001)
            throw Refusal(reach > 0 ? QString("整页最多还能向%1移动%2毫米，没有移动！").arg(side).arg(reach)
                                    : QString("整页已到纸张的%1边，不能再向%1移动！").arg(side));
    }
    surface->change([&](Definition& layout) { shift_on_paper(layout, by); });
}

void uo_tdset::set_font() {
    if (!surface->current())
        return;
    if (PageObject field = *surface->current(); choose_font(field))
        surface->change_object(field.name, [&](PageObject& object) { object = field; });
    surface->setFocus();
}

void uo_tdset::m_td() {
    PageObject field = *surface->current();
    if (field.align == Align::automatic)
        field.align = std::max(Align::left, specimen_of(page->definition()).object(field.name)->align);
    const auto entry = [&](const char* text, bool ticked, std::function<void(PageObject&)> edit) {
        return MenuEntry{
            .text = text, .action = [&, edit] { surface->change_object(field.name, edit); }, .ticked = ticked};
    };
    const auto align = [&](const char* text, Align value) {
        return entry(text, field.align == value, [value](PageObject& object) { object.align = value; });
    };
    const auto border = [&](const char* text, const QString& rule) {
        return entry(text, field.border == rule, [rule](PageObject& object) {
            // A border that the operator chooses is not one that the paper has already.
            if (std::exchange(object.border, rule) != rule && object.kind != PageObject::Kind::text)
                object.preprinted = false;
        });
    };
    pop_up({align("左对齐", Align::left),
            align("右对齐", Align::right),
            align("居中对齐", Align::centre),
            align("两边对齐", Align::justified),
            {},
            border("无边框", ""),
            border("带阴影显示", "'shadow'"),
            border("有边框", "'box'"),
            border("下划线风格", "'underline'"),
            border("下沉风格", "'lowered'"),
            border("凸出显示", "'raised'")});
}

void uo_tdset::open_field_choice() {
    const Definition& layout = page->definition();
    fields->reset();
    for (const PageObject& object : layout.objects) {
        const QString description = description_of(layout, object);
        if (is_field(object) && !description.isEmpty() && !companions_in(is_tdbm).contains(object.name))
            fields->insert_row(
                {{"fds_zdmc", object.name}, {"fdb_xs", int(is_switched_on(object))}, {"fds_zdsm", description}});
    }
    field_choice->show();
    uf_zt();
}

void uo_tdset::apply_field_choice() {
    fields->accept_text();
    surface->change([this](Definition& layout) {
        for (const DataRow field : fields->rows())
            if (PageObject* object = layout.object(field["fds_zdmc"].text()))
                switch_on(*object, field["fdb_xs"].flag());
    });
    close_field_choice();
}

void uo_tdset::close_field_choice() {
    field_choice->hide();
    uf_zt();
}

void uo_tdset::set_up_page() {
    open_window("w_printsz", page);
    surface->redraw();
}

void uo_tdset::toggle_preview() {
    surface->set_preview(!surface->is_preview());
}

void uo_tdset::print_test() {
    try {
        surface->print_specimen();
    } catch (const Error& error) {
        warning("打印失败!", error.reason(), "信息提示");
    }
}

void uo_tdset::save() {
    surface->change([this](Definition& layout) {
        layout = on_its_paper(layout);
        for (const auto& [companion, field] : companions_in(is_tdbm))
            if (layout.object(companion) && layout.object(field))
                layout.object(companion)->at = layout.object(field)->at;
    });
    require_printable(page->definition());
    QApplication::beep();
    save_designed({page->definition()});
    message("保存成功!");
}

void uo_tdset::import_layout() {
    const QString file = choose_file_to_open(gs_workpath, "Pbl Files (*.PBL *.pbl)", gs_workpath);
    if (file.isEmpty())
        return;
    std::optional<Definition> imported;
    attempt("数据引入失败！", [&] {
        imported = imported_entry(file, is_yzmc);
        if (imported)
            DataStore(*imported).check();
    });
    require(imported && imported->style == Style::page, "数据引入失败！");
    if (confirm("要保留现在的打印位置吗？") && ib_cl)
        keep_positions(*imported, page->definition());
    require_printable(on_its_paper(*imported), "数据引入失败！");
    attempt("数据导入失败！", [&] { save_layout(*imported); });
    uf_setini(*imported);
    close_field_choice();
    message("数据导入成功！");
}
