#include "framework/sheet.h"

#include "controls/inputs/edits.h"
#include "framework/report_list.h"
#include "framework/work_menu.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/pictures.h"

#include <QScopedValueRollback>

wroot_sheet::wroot_sheet(WindowTraits traits) : Window(std::move(traits)) {
    setWindowTitle(sappname + '-' + windowTitle() + "   操作员：" + gs_czyxm);

    using Event = std::pair<const char*, void (wroot_sheet::*)()>;
    for (const auto& [event, handler] : std::initializer_list<Event>{
             {"ue_postopen", &wroot_sheet::ue_postopen},
             {"ue_action_new", &wroot_sheet::ue_action_new},
             {"ue_action_newcopy", &wroot_sheet::ue_action_newcopy},
             {"ue_action_openedit", &wroot_sheet::ue_action_openedit},
             {"ue_action_save", &wroot_sheet::ue_action_save},
             {"ue_action_del", &wroot_sheet::ue_action_del},
             {"ue_action_undo", &wroot_sheet::ue_action_undo},
             {"ue_action_reselectrow", &wroot_sheet::ue_action_reselectrow},
             {"ue_action_refresh", &wroot_sheet::ue_action_refresh},
             {"ue_action_query", &wroot_sheet::ue_action_query},
             {"ue_action_print", &wroot_sheet::ue_action_print},
             {"ue_action_export", &wroot_sheet::ue_action_export},
             {"ue_action_import", &wroot_sheet::ue_action_import},
             {"ue_action_ok", &wroot_sheet::ue_action_ok},
             {"ue_action_calc", &wroot_sheet::ue_action_calc},
             {"ue_move_first", &wroot_sheet::ue_move_first},
             {"ue_move_prior", &wroot_sheet::ue_move_prior},
             {"ue_move_next", &wroot_sheet::ue_move_next},
             {"ue_move_last", &wroot_sheet::ue_move_last},
             {"ue_action_closeedit", &wroot_sheet::ue_action_closeedit},
             {"ue_action_report", &wroot_sheet::ue_action_report},
         }) {
        handle(event, [this, handler = handler] { (this->*handler)(); });
        guard(event, [this, event = event] { check_right(event); });
    }
    handle("ue_action_save", [this] { save_and_move_on(); });
    // The right to save is the save's first question to the database.
    guard("ue_action_save", [this] { as_a_save("保存失败！", [this] { check_right("ue_action_save"); }); });
    // Settles unsaved changes for another window, which goes on even if the save fails.
    handle("wf_need_save", [this] {
        accept_edits();
        may_leave({.text = "需要保存当前数据吗？"});
    });
    post("ue_postopen");
}

void wroot_sheet::closeEvent(QCloseEvent* event) {
    // The exit button takes the keyboard, and the input method then gives up its word as typed; the close boxes, a
    // tab's or the window's, and the keys that close take nothing, and the word would go with the window unasked.
    end_compositions();
    // Nor does what is still being typed in a field go unasked, and a box that taking it shows stops the close, however
    // it is answered.
    if (!typing_taken_unasked(*this))
        return event->ignore();
    Window::closeEvent(event);
}

void wroot_sheet::end_compositions() {
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* view = dynamic_cast<DataWindow*>(child))
            view->end_composition();
}

void wroot_sheet::take_typing() {
    // A button takes the keyboard, and with it the word still being composed; a key or a menu leaves it in the field.
    end_compositions();
    if (const QPointer field = dynamic_cast<FlatEdit*>(focusWidget()); field && field->isModified()) {
        field->clearFocus();
        if (field)
            field->setFocus();
    }
}

void wroot_sheet::check_right(const QString& event) const {
    // Adding a copy is adding.
    if (const auto* tool = toolbar_ ? toolbar_->button_for_event(QString(event).replace("newcopy", "new")) : nullptr)
        require_right(tool->right_code());
}

DataWindow* wroot_sheet::grid(const QString& name, const QString& definition) {
    return named(name, definition.isEmpty() ? new DataWindow(this) : new DataWindow(definition, this));
}

uo_c_basebutton* wroot_sheet::button(const QString& name, const QString& text, std::function<void()> action) {
    return button(name, text, {}, std::move(action));
}

uo_c_basebutton* wroot_sheet::button(const QString& name, const QString& text, const QString& right,
                                     std::function<void()> action) {
    auto* made = named(name, new uo_c_basebutton(text, std::move(action), right));
    made->setParent(this);
    return made;
}

u_toolbar* wroot_sheet::add_toolbar(std::initializer_list<Tool> tools) {
    toolbar_ = named("uo_1", new u_toolbar(this, tools));
    toolbar_->before_key = [this](const u_toolbutton& button) {
        // An operation that the sheet's menu has been denied is refused by the key too, as it was by the menu's key.
        if (const auto* menu = dynamic_cast<const m_work*>(findChild<QMenu*>("m_0", Qt::FindDirectChildrenOnly));
            menu && menu->denies(button.tool().event))
            return false;
        take_typing();
        return true;
    };
    return toolbar_;
}

void wroot_sheet::lay_out(const LayoutItem& body) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins({});
    page->setSpacing(0);
    if (!traits().picture.isEmpty()) {
        auto* heading = new Banner(traits().heading.isEmpty() ? traits().title : traits().heading, traits().picture);
        // A sheet's height is precious, so its heading shares the toolbar's line.
        if (toolbar_)
            toolbar_->add_heading(heading);
        else
            page->addWidget(heading);
    }
    if (toolbar_)
        page->addWidget(toolbar_);
    auto* content = new QWidget;
    body.fill(content, traits().modal ? 10 : 6);
    page->addWidget(scrolled_when_short(content), 1);
    order_tabs_as_laid_out(this);
}

std::function<void()> wroot_sheet::needing(const QString& number, const QString& refusal,
                                           std::function<void()> action) const {
    return [right = is_mkid + number, refusal, action = std::move(action)] {
        require_right(right, refusal);
        action();
    };
}

void wroot_sheet::edits(std::vector<DataWindow*> views, const QString& question, Answer preset) {
    edited_ = std::move(views);
    question_ = {question, preset};
}

void wroot_sheet::set_editing(bool on) {
    editing_ = on;
    for (DataWindow* view : edited_)
        view->set_read_only(!on);
}

void wroot_sheet::goes_through_found(DataWindow& form) {
    form.go_through_rows(true);
    form.before_row_change([this, &form] {
        // The question and the save take the keyboard, and a save locks the field that had it: the operator goes on
        // through the records from where he was in the form.
        const QWidget* had = window()->focusWidget();
        const QString column = had && form.isAncestorOf(had) ? form.current_column() : QString();
        if (!may_leave())
            return false;
        set_editing(false);
        if (!column.isEmpty() && !form.isAncestorOf(window()->focusWidget()))
            form.focus_on(column);
        return true;
    });
}

void wroot_sheet::accept_edits(const QString& refusal) {
    for (DataWindow* view : edited_)
        require(refusal.isEmpty() ? view->accept_text() : view->accept_text(refusal), {});
}

bool wroot_sheet::has_changes() const {
    return std::ranges::any_of(edited_,
                               [](const DataWindow* view) { return view->modified() || view->has_pending_text(); });
}

void wroot_sheet::discard_changes() {
    for (DataWindow* view : edited_)
        view->revert();
}

void wroot_sheet::leaves_by(QWidget& way_out, std::function<bool()> settle) {
    settles_before_leaving_by(
        way_out, [this] { return has_changes(); },
        settle ? std::move(settle) : std::function<bool()>([this] { return may_leave(); }));
}

bool wroot_sheet::may_leave(Unsaved declined) {
    return may_leave(question_, declined);
}

bool wroot_sheet::may_leave(const Question& question, Unsaved declined) {
    return !has_changes() || settle_unsaved(
                                 question, [this] { return trigger("ue_action_save") && !has_changes(); },
                                 [this, declined] {
                                     if (declined == Unsaved::dropped)
                                         discard_changes();
                                 });
}

namespace {
// The view that `control` types into, if it is one's.
DataWindow* view_of(QWidget* control) {
    for (; control; control = control->parentWidget())
        if (auto* view = dynamic_cast<DataWindow*>(control))
            return view;
    return nullptr;
}
} // namespace

void wroot_sheet::save_and_move_on() {
    // The views that the operator could type in before the save, and where the cursor stood.
    std::vector<QPointer<DataWindow>> open;
    for (QWidget* control : findChildren<QWidget*>())
        if (auto* view = dynamic_cast<DataWindow*>(control); view && view->isVisibleTo(this) && !view->is_read_only())
            open.emplace_back(view);
    const QPointer<QWidget> before = window()->focusWidget();
    const bool unsaved = has_changes();

    saving_record([this] { as_a_save("保存失败！", [this] { ue_action_save(); }); });

    // A save refused, which leaves its views open and what it was to store unsaved, leaves the cursor where the refusal
    // put it; but none stays on the toolbar, which takes no key.
    const auto locked = [this](const QPointer<DataWindow>& view) {
        return !view || !view->isVisibleTo(this) || view->is_read_only();
    };
    QWidget* now = window()->focusWidget();
    if (!before || !isAncestorOf(before) || (now && !isAncestorOf(now)))
        return;
    const bool on_toolbar = toolbar_ && now && toolbar_->isAncestorOf(now);
    if (!on_toolbar && !std::ranges::any_of(open, locked) && (!unsaved || has_changes()))
        return;
    // Nor in a control that the save locked or hid.
    const DataWindow* view = view_of(now);
    const bool stranded = !now || !now->isVisibleTo(this) || !now->isEnabled() || on_toolbar ||
                          (view && std::ranges::find(open, view) != open.end() && view->is_read_only());
    if (!stranded)
        return;
    QWidget* next = records_ && records_->isVisibleTo(this) && records_->isEnabled()
                        ? records_.data()
                        : layout_widgets::first_stop(*this);
    if (!next)
        return;
    layout_widgets::bring_into_sight(*next);
    next->setFocus(Qt::OtherFocusReason);
}

void wroot_sheet::saving_record(const std::function<void()>& save) {
    const QScopedValueRollback saving(saving_record_, true);
    save();
}

bool wroot_sheet::show_kept_save(const QString& record) {
    if (record.isEmpty())
        return false;
    show_saved(record);
    return true;
}

void wroot_sheet::ue_action_report() {
    const Value category = sqlca.value("select fds_flmc from tb_gy_bbmc where fds_scmk = ?"_sql(class_name()));
    open_window("w_rept_bbll", ReportListRequest{.category = category.text(), .window = class_name()});
}

wroot_response::wroot_response(WindowTraits traits) : wroot_sheet((traits.modal = true, traits)) {
    setWindowTitle(traits.title);
}
