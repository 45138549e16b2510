#include "framework/sheet.h"
#include "platform/runtime/help.h"
#include "system/graphs/font_choice.h"
#include "system/templates/design_surface.h"
#include "system/templates/layout_edits.h"
#include "system/templates/library.h"
#include "system/templates/uo_tdset.h"

#include <QMenuBar>

namespace {

using Kind = PageObject::Kind;

const PageObject* object_named(const Definition& layout, const QString& name) {
    const PageObject* found = layout.object(name);
    return found && found->name == name ? found : nullptr;
}

} // namespace

// The menu of the sample-sheet designer: each command is an event of the window that carries it.
class m_yzdy final : public QMenuBar {
public:
    explicit m_yzdy(Window* designer) : QMenuBar(designer) {
        QMenu* system = addMenu("&S.系统");
        when(system->addAction("&T.打印机设置"), &QAction::triggered, [] { set_up_printer(); });
        QMenu* work = addMenu("&O.操作");
        command(work, "新增文本", "ue_action_new");
        editing = command(work, "编辑文本", "ue_action_openedit");
        editing->setCheckable(true);
        command(work, "打印标签", "ue_action_print");
        command(work, "复制字段", "ue_action_undo");
        command(work, "删除标签", "ue_action_del");
        // The toolbar's 全选 bears the key.
        command(work, "全选\tCtrl+A", "ue_action_import");
        command(work, "字体", "ue_action_query");
        command(work, "打印高度", "ue_printsetup");
        QMenu* text = work->addMenu("文本对齐");
        command(text, "居中", "ue_action_alicenter");
        command(text, "靠右", "ue_action_aliright");
        command(text, "靠左", "ue_action_alileft");
        QMenu* border = work->addMenu("边框风格");
        command(border, "无边框", "ue_action_bodernon");
        command(border, "盒式边框", "ue_action_boderbox");
        command(border, "下划线边框", "ue_action_boderline");
        QMenu* align = work->addMenu("对齐方式");
        for (const auto& [caption, code] : {std::pair{"左对齐", "calil"},
                                            {"右对齐", "calir"},
                                            {"垂直居中", "calivc"},
                                            {"顶端对齐", "calit"},
                                            {"底端对齐", "calib"},
                                            {"水平居中", "calihc"},
                                            {"宽度对齐", "calih"},
                                            {"高度对齐", "caliv"},
                                            {"宽高对齐", "calihv"},
                                            {"水平同距", "calihs"},
                                            {"垂直同距", "calivs"}})
            command(align, caption, QString("ue_action_") + code);
        command(work, "保存样张", "ue_action_save");
        command(work, "样张预览", "ue_action_export");
        QMenu* help = addMenu("&H.帮助");
        command(help, "&S.系统帮助\tF1", "ue_help");
    }

    // Follows the designer's editing, however it was switched.
    QAction* editing = nullptr;

private:
    QAction* command(QMenu* menu, const QString& text, const QString& event) {
        QAction* action = menu->addAction(text);
        action->setStatusTip(QString(text).section('\t', 0, 0));
        when(action, &QAction::triggered, [this, event] { Window::of(this)->trigger(event); });
        return action;
    }
};

// The designer of a printed form's sheet: its texts and fields are moved, sized, aligned and restyled, texts are
// added and edited where they stand, fields are copied and brought back, and the sheet is stored with its print copy.
// It takes the form's code in the catalogue.
class w_xt_yzzz final : public wroot_sheet {
public:
    using Parameter = QString;

    explicit w_xt_yzzz(const QString& form_code)
        : wroot_sheet(
              {.title = "样张自定义", .module = "0607", .picture = "02_07_1.gif", .modal = true, .size = {1300, 720}}),
          is_code(form_code) {
        add_toolbar({Tool("NEW", "文本", "add.ico").unrestricted(), Tool("EDIT", "修改", "edit.ico").unrestricted(),
                     Tool("PRINT", "字段", "POSTL.ICO"), Tool("SEE", "字体", "root.ico"),
                     Tool("DEL", "删除", "del.ico").unrestricted(), Tool("UNDO", "复制", "INBOX.ICO"),
                     Tool("IMPORT", "全选", "OK.ico").unrestricted(), Tool("SAVE", "保存", "save.ico"),
                     Tool("EXPORT", "预览", "POSTL.ICO").unrestricted(), "EXIT", "HELP"});
        lay_out(Grow{surface});
        if (layout())
            layout()->setMenuBar(menu);
        page->hide();
        // The arrow keys stay with the sheet after a command.
        for (auto* tool : toolbar()->findChildren<QAbstractButton*>())
            tool->setFocusPolicy(Qt::NoFocus);
        surface->is_movable = [](const PageObject&) { return true; };
        surface->on_delete = [this] { trigger("ue_action_del"); };
        handle("ue_printsetup", [this] { set_up_page(); });
        for (const auto& [event, align] : {std::pair{"ue_action_alileft", Align::left},
                                           {"ue_action_aliright", Align::right},
                                           {"ue_action_alicenter", Align::centre}})
            handle(event, [this, align] { each_selected([=](PageObject& object) { object.align = align; }); });
        for (const auto& [event, border] : {std::pair{"ue_action_bodernon", ""},
                                            {"ue_action_boderbox", "'box'"},
                                            {"ue_action_boderline", "'underline'"}})
            handle(event, [this, rule = QString(border)] {
                each_selected([&](PageObject& object) { object.border = rule; });
            });
        for (const char* code : {"l", "r", "t", "b", "h", "v", "hc", "vc", "hs", "vs", "hv"})
            handle(QString("ue_action_cali") + code, [this, how = QString(code)] { wf_calign(how); });
    }

private:
    void open() override {
        const auto form = find_template(is_code);
        require(form && !form->whole_entry.isEmpty(), "该样张未被定义，不能进行制作！");
        try {
            page->set_definition(form->shown_layout());
        } catch (const Error& error) {
            throw Refusal("数据导入出错，请检查hopl_td.pbl是否存在！", error.text());
        }
        require(page->definition().style == Style::page, "数据导入出错，请检查hopl_td.pbl是否存在！");
        is_form = *form;
        surface->redraw();
        surface->setFocus();
    }

    void ue_help() override { show_help({"0607"}, traits().title); }

    // The menu's commands arrive as the toolbar's events, whose names say other things here.
    void ue_action_print() override { bring_back_field(); }
    void ue_action_undo() override { copy_field(); }
    void ue_action_del() override { hide_selection(); }
    void ue_action_import() override { select_all(); }
    void ue_action_query() override { set_font(); }
    void ue_action_export() override { toggle_preview(); }

    void ue_action_new() override {
        const QSizeF size(60, 6);
        PageObject text{
            .name = free_name(page->definition(), "t_"),
            .at = {inside_margins(page->definition(), surface->last_click().value_or(QPointF()), size), size},
            .content = "文本",
            .font = "宋体",
            .size = 9,
            .align = Align::left,
            .preprinted = true};
        if (const PageObject* first = selected_object()) {
            text.font = first->font;
            text.size = first->size;
            text.bold = first->bold;
            text.italic = first->italic;
            text.underline = first->underline;
            text.strikeout = first->strikeout;
            text.colour = first->colour;
        }
        add(text, "新增文本出错！");
    }

    void ue_action_openedit() override {
        surface->set_editing(!surface->is_editing());
        menu->editing->setChecked(surface->is_editing());
    }

    // Brings a field that the sheet holds but does not show back, where the sheet was last clicked.
    void bring_back_field() {
        const auto spot = surface->last_click();
        require(spot.has_value(), "请指定标签放置位置！");
        const QString chosen = open_window("w_xt_bqxz", page).text();
        if (chosen.isEmpty() || chosen == "no" || !object_named(page->definition(), chosen))
            return;
        surface->change([&](Definition& layout) {
            const auto found = std::ranges::find(layout.objects, chosen, &PageObject::name);
            PageObject field = *found;
            layout.objects.erase(found);
            switch_on(field, true);
            field.band = Band::detail;
            field.at.moveTopLeft(inside_margins(layout, *spot, field.at.size()));
            // In front of the rest.
            layout.objects.push_back(field);
        });
    }

    // The font of the first selected object, in points, for all that are selected.
    void set_font() {
        const PageObject* first = selected_object();
        if (!first)
            return;
        PageObject chosen = *first;
        if (!choose_font(chosen))
            return;
        each_selected([&](PageObject& object) {
            object.font = chosen.font;
            object.size = chosen.size;
            object.bold = chosen.bold;
            object.italic = chosen.italic;
            object.underline = chosen.underline;
            object.strikeout = chosen.strikeout;
            object.colour = chosen.colour;
        });
    }

    // Hides what is selected; the field choice brings it back.
    void hide_selection() {
        each_selected([](PageObject& object) { switch_on(object, false); });
    }

    // Shows the selected field a second time, as a computed field.
    void copy_field() {
        const QStringList selection = surface->selection();
        if (selection.isEmpty())
            return;
        require(selection.size() == 1, "一次只能复制一个字段！");
        const PageObject* field = object_named(page->definition(), selection.front());
        require(field && (field->kind == Kind::column || field->kind == Kind::compute), "只能复制字段！");
        add(computed_copy(page->definition(), *field), "拷贝字段出错！");
    }

    void select_all() {
        QStringList all;
        for (const PageObject& object : page->definition().objects)
            if (is_switched_on(object))
                all << object.name;
        surface->select(all);
    }

    // The design, and the copy for pre-printed paper made from it, are stored together or not at all; the design
    // stays on the surface as it was. Neither is stored where it would not print, nor over a copy whose fields were
    // put to the paper since, unless the operator agrees.
    void ue_action_save() override {
        surface->commit_edit();
        const Definition design = is_form.on_its_paper(page->definition());
        const Definition copy = print_copy_of(design, is_form.copy_entry());
        for (const Definition* layout : {&design, &copy})
            require_printable(*layout);
        if (is_form.copy_adjusted_apart() &&
            !confirm("套打的打印位置在“套打位置调整”中调整过。保存样张将按新样张重新生成套打格式，"
                     "调整过的位置不再保留。\r\n确实要保存吗？",
                     Answer::no))
            return;
        save_designed({design, copy});
        message("保存成功!");
    }

    void toggle_preview() {
        surface->set_editing(false);
        menu->editing->setChecked(false);
        surface->set_preview(!surface->is_preview());
    }

    void set_up_page() {
        open_window("w_printsz", static_cast<DataWindow*>(page));
        surface->redraw();
    }

    void wf_calign(const QString& how) {
        const QStringList selection = surface->selection();
        surface->change([&](Definition& layout) { line_up(layout, selection, how); });
    }

    // A layout that cannot take the object stays as it was.
    void add(const PageObject& object, const QString& failure) {
        try {
            surface->change([&](Definition& layout) { layout.objects.push_back(object); });
        } catch (const Error& error) {
            surface->redraw();
            throw Refusal(failure, error.text());
        }
    }

    const PageObject* selected_object() const {
        const QStringList& selection = surface->selection();
        return selection.isEmpty() ? nullptr : object_named(page->definition(), selection.front());
    }

    void each_selected(const std::function<void(PageObject&)>& edit) {
        const QStringList selection = surface->selection();
        if (selection.isEmpty())
            return;
        surface->change([&](Definition& layout) {
            for (const QString& name : selection)
                if (PageObject* object = layout.object(name))
                    edit(*object);
        });
    }

    const QString is_code;
    FormTemplate is_form;
    // Holds the sheet, for the surface and the page set-up; never shown.
    DataWindow* page = new DataWindow(this);
    DesignSurface* surface = named("dw_1", new DesignSurface(*page));
    m_yzdy* menu = new m_yzdy(this);
};

REGISTER_WINDOW(w_xt_yzzz);
