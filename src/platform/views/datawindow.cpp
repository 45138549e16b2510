#include "platform/views/datawindow.h"

#include "platform/core/error.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/messages.h"
#include "platform/views/cell_style.h"
#include "platform/views/datawindow_parts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>

namespace {

Presentation* make_presentation(DataWindow& host) {
    switch (host.definition().style) {
    case Style::form: return make_form_presentation(host);
    case Style::page: return make_page_presentation(host);
    case Style::crosstab: return make_crosstab_presentation(host);
    case Style::graph: return make_graph_presentation(host);
    case Style::grid:
    case Style::report: break;
    }
    return make_grid_presentation(host);
}

const ColumnDef& known_column(const Definition& definition, const QString& name) {
    if (const ColumnDef* column = definition.column(name))
        return *column;
    throw unknown_column(definition, name);
}

} // namespace

// The room that the widgets of a definition first asked for, before they had shown anything, which a DataWindow that
// has not made its own yet asks for in their stead: a page that is not shown still counts in the size of its tabs,
// and a dialog takes the size that its contents ask for before they show.
struct DataWindow::Room {
    Definition definition;
    // What the definition was completed as, if it was unchanged; a window with that one has the same definition.
    std::shared_ptr<const void> completion;
    std::optional<QSize> hint, least;
    int version = 0;
};

std::map<QString, DataWindow::Room>& DataWindow::rooms() {
    static std::map<QString, Room> known;
    return known;
}

DataWindow::DataWindow(QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {
    (new QVBoxLayout(this))->setContentsMargins({});
    present();
}

DataWindow::DataWindow(const QString& definition_name, QWidget* parent)
    : QWidget(parent), DataStore(definition_name), parts_(std::make_unique<Parts>()) {
    (new QVBoxLayout(this))->setContentsMargins({});
    present();
}

// The presentations go while the rows are still there.
DataWindow::~DataWindow() {
    for (Presentation* presentation : {parts_->rows, parts_->preview}) {
        if (presentation)
            presentation->retire();
        delete presentation;
    }
}

void DataWindow::present() {
    const bool had_focus = isAncestorOf(QApplication::focusWidget());
    const bool previewing = is_preview();
    for (Presentation** presentation : {&parts_->rows, &parts_->preview})
        if (Presentation* old = std::exchange(*presentation, nullptr))
            old->retire();

    parts_->name = definition().name;
    const auto policy = definition().style == Style::form ? QSizePolicy::Preferred : QSizePolicy::Expanding;
    setSizePolicy(policy, policy);
    // Until its widgets are made, it holds their place in the order that Tab goes in.
    setFocusPolicy(Qt::TabFocus);
    // Those that had the keyboard handed it on as they went, to this view, which has then made its new ones already.
    if (!parts_->rows && (isVisible() || previewing || had_focus || !knows_room()))
        make_rows();
    set_preview(previewing);
    if (had_focus)
        setFocus();
}

Presentation& DataWindow::presentation() const {
    if (!parts_->rows)
        const_cast<DataWindow*>(this)->make_rows();
    return *parts_->rows;
}

void DataWindow::make_rows() {
    parts_->style = definition().style;
    setFocusPolicy(Qt::NoFocus);
    parts_->rows = make_presentation(*this);
    layout()->addWidget(parts_->rows);
    parts_->rows->lower();
    // Made as it shows, it is laid out first in the room that it takes, which its holder has given it already, not
    // at the size of a new widget: a form laid out that narrow would ask for the room of its places on more lines,
    // and a scroll area that holds it would scroll.
    if (isVisible())
        parts_->rows->setGeometry(contentsRect());
    parts_->rows->show();
    // Its controls take the place that it held for them, whether or not it takes the focus itself now.
    const Qt::FocusPolicy own = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    order_tabs_after(this, parts_->rows);
    setFocusPolicy(own);
    measure_room();
}

bool DataWindow::knows_room() const {
    // A list asks for the rows that the part it stands in has it keep, as many as it holds or fewer, which one of its
    // definition in another window, as a dialog, does not tell: it makes its own widgets to be asked.
    if (const Style style = definition().style; style == Style::grid || style == Style::report)
        return false;
    const auto found = rooms().find(definition().name);
    if (found == rooms().end() || !found->second.hint || !found->second.least || !fits(found->second))
        return false;
    parts_->room = {&found->second, found->second.version};
    return true;
}

// A room that another definition of the same name took over is asked for no more.
const DataWindow::Room* DataWindow::room() const {
    const auto [room, version] = parts_->room;
    return room && room->version == version ? room : nullptr;
}

bool DataWindow::fits(const Room& room) const {
    return (room.completion && room.completion == completion()) || room.definition == definition();
}

void DataWindow::measure_room() {
    Room& room = rooms()[definition().name];
    if (!fits(room) || hasHeightForWidth())
        room = {.definition = definition(), .completion = completion(), .version = room.version + 1};
    // One whose height follows its width is never guessed.
    parts_->room = {&room, hasHeightForWidth() ? -1 : room.version};
}

template <class Measure>
QSize DataWindow::asked(std::optional<QSize> Room::*size, Measure measure) const {
    if (!parts_->rows) {
        if (const Room* known = room())
            return *(known->*size);
        presentation();
    }
    const QSize asked = measure();
    if (const Room* measured = room(); measured && !(measured->*size))
        const_cast<Room*>(measured)->*size = asked;
    return asked;
}

QSize DataWindow::sizeHint() const {
    return asked(&Room::hint, [this] { return QWidget::sizeHint(); });
}

QSize DataWindow::minimumSizeHint() const {
    return asked(&Room::least, [this] { return QWidget::minimumSizeHint(); });
}

void DataWindow::showEvent(QShowEvent* event) {
    if (!parts_->rows)
        make_rows();
    QWidget::showEvent(event);
}

void DataWindow::changed(Change change, int row) {
    if (parts_->multiple_selection && change != Change::cell && parts_->followed != current()) {
        parts_->followed = current();
        if (std::ranges::find(parts_->selection, current()) == parts_->selection.end())
            parts_->selection = {current()};
    }
    if (change == Change::definition && parts_->name != definition().name)
        parts_->edit_only.reset();
    if (change == Change::definition)
        return present();
    if (!parts_->rows) {
        if (change == Change::presentation && !knows_room())
            make_rows();
        return;
    }
    if (change == Change::presentation && (parts_->style != definition().style || !parts_->rows->fits_definition()))
        return present();
    if (change == Change::presentation)
        measure_room();
    parts_->rows->changed(change, row);
    if (parts_->preview)
        parts_->preview->changed(change, row);
}

void DataWindow::drop_pending_text() {
    if (parts_->rows)
        parts_->rows->drop_pending_text();
}

void DataWindow::focusInEvent(QFocusEvent* event) {
    (is_preview() ? *parts_->preview : presentation()).take_focus(event->reason());
}

void DataWindow::set_read_only(bool on) {
    parts_->read_only = on;
    parts_->edit_only.reset();
    mode_changed();
}

bool DataWindow::is_read_only() const {
    return parts_->read_only;
}

void DataWindow::edit_only(const QStringList& columns) {
    QStringList names;
    for (const QString& column : columns)
        names << known_column(definition(), column).name;
    parts_->read_only = false;
    parts_->edit_only = names;
    mode_changed();
}

void DataWindow::tab_within_row(bool on) {
    parts_->tabs_within_row = on;
}

bool DataWindow::tabs_within_row() const {
    return parts_->tabs_within_row;
}

void DataWindow::go_through_rows(bool on) {
    parts_->goes_through_rows = on;
    mode_changed();
}

bool DataWindow::goes_through_rows() const {
    return parts_->goes_through_rows;
}

bool DataWindow::is_editable(DataRow row, const QString& name) const {
    const ColumnDef& column = known_column(definition(), name);
    return row && may_edit(name) && !is_protected(*this, column, row) && rule_holds(*this, column.visible, row, true);
}

bool DataWindow::may_edit(const QString& name) const {
    const ColumnDef& column = known_column(definition(), name);
    if (parts_->read_only || column.hidden || !column.compute.isEmpty())
        return false;
    return parts_->edit_only ? parts_->edit_only->contains(column.name) : !column.read_only;
}

// Widgets not made yet hold no typed text.
bool DataWindow::accept_text() {
    return !parts_->rows || parts_->rows->accept_text();
}

bool DataWindow::accept_text(const QString& refusal) {
    // Accepting it may close the window that holds this one.
    const QPointer alive(this);
    parts_->refusal = refusal;
    const auto ended = qScopeGuard([&] {
        if (alive)
            parts_->refusal.clear();
    });
    return accept_text();
}

bool DataWindow::has_pending_text() const {
    return parts_->rows && parts_->rows->has_pending_text();
}

void DataWindow::end_composition() {
    if (parts_->rows)
        parts_->rows->end_composition();
}

void DataWindow::focus_on(const QString& column, DataRow row) {
    presentation().focus_on(column.isEmpty() ? column : QString(known_column(definition(), column).name), row);
}

QString DataWindow::current_column() const {
    return presentation().current_column();
}

void DataWindow::set_multiple_selection(bool on) {
    parts_->multiple_selection = on;
    select_rows({current()});
}

bool DataWindow::has_multiple_selection() const {
    return parts_->multiple_selection;
}

std::vector<DataRow> DataWindow::selected_rows() const {
    std::vector<DataRow> selected = parts_->multiple_selection ? parts_->selection : std::vector{current()};
    std::erase_if(selected, [](DataRow row) { return row.number() == 0; });
    std::ranges::sort(selected, {}, &DataRow::number);
    selected.erase(std::ranges::unique(selected).begin(), selected.end());
    return selected;
}

void DataWindow::select_rows(const std::vector<DataRow>& rows) {
    if (!parts_->multiple_selection && !rows.empty() && rows.front() != current())
        set_current(rows.front());
    parts_->selection = rows;
    parts_->followed = current();
    mode_changed();
}

void DataWindow::set_header_sort(bool on) {
    parts_->header_sort = on;
    mode_changed();
}

bool DataWindow::has_header_sort() const {
    return parts_->header_sort.value_or(definition().groups.empty());
}

void DataWindow::set_preview(bool on) {
    if (on == is_preview())
        return;
    if (on) {
        presentation();
        parts_->preview = make_preview_presentation(*this);
        layout()->addWidget(parts_->preview);
        parts_->preview->show();
    } else {
        std::exchange(parts_->preview, nullptr)->retire();
    }
    presentation().setVisible(!on);
}

bool DataWindow::is_preview() const {
    return parts_->preview != nullptr;
}

void DataWindow::add_list_command(const QString& column, const QString& text, std::function<void(DataRow)> command,
                                  ListPlace place) {
    const QString name = known_column(definition(), column).name;
    std::erase_if(parts_->list_commands,
                  [&](const ListCommand& old) { return old.column == name && old.text == text; });
    parts_->list_commands.push_back({name, text, std::move(command), place});
}

std::vector<DataWindow::ListCommand> DataWindow::list_commands(const QString& column) const {
    std::vector<ListCommand> commands = parts_->list_commands;
    std::erase_if(commands, [&](const ListCommand& command) { return command.column != column; });
    std::ranges::stable_partition(commands, [](const ListCommand& command) { return command.place == ListPlace::top; });
    return commands;
}

void DataWindow::before_row_change(std::function<bool()> may_leave) {
    parts_->may_leave.push_back(std::move(may_leave));
}

void DataWindow::on_click(std::function<void(DataRow, const QString&)> handler) {
    parts_->clicked[Presentation::Click::single].push_back(std::move(handler));
}

void DataWindow::on_double_click(std::function<void(DataRow, const QString&)> handler) {
    parts_->clicked[Presentation::Click::twice].push_back(std::move(handler));
}

void DataWindow::on_enter(std::function<void(DataRow, const QString&)> handler) {
    parts_->clicked[Presentation::Click::enter].push_back(std::move(handler));
}

void DataWindow::on_right_click(std::function<void(DataRow, const QString&)> handler) {
    parts_->clicked[Presentation::Click::right].push_back(std::move(handler));
}

void DataWindow::on_fold(std::function<bool(DataRow, bool)> handler) {
    parts_->fold = std::move(handler);
}

namespace {

// Watches every event of the program until `watch` answers true for one, then goes.
class Watch final : public QObject {
public:
    explicit Watch(std::function<bool(QEvent*)> watch) : watch_(std::move(watch)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (!done_ && watch_(event)) {
            done_ = true;
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<bool(QEvent*)> watch_;
    bool done_ = false;
};

} // namespace

void DataWindow::drag() {
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    new Watch([source = QPointer(this)](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QApplication::restoreOverrideCursor();
        const QPoint at = mouse->globalPosition().toPoint();
        for (QWidget* widget : source ? source->window()->findChildren<QWidget*>() : QList<QWidget*>()) {
            auto* target = dynamic_cast<DataWindow*>(widget);
            if (target && !target->parts_->dropped.empty() && target->isVisible() &&
                target->rect().contains(target->mapFromGlobal(at))) {
                // The release still reaches the grid that took the press, before anything is dropped.
                QMetaObject::invokeMethod(
                    target,
                    [target] {
                        for (const auto& dropped : target->parts_->dropped)
                            dropped();
                    },
                    Qt::QueuedConnection);
                break;
            }
        }
        return true;
    });
}

void DataWindow::on_drop(std::function<void()> handler) {
    parts_->dropped.push_back(std::move(handler));
}

void DataWindow::on_click_beside(std::function<void()> handler) {
    parts_->clicked[Presentation::Click::beside].push_back(
        [handler = std::move(handler)](DataRow, const QString&) { handler(); });
}

// A window that handles a button looks it up by its name too, so it is made at once.
void DataWindow::on_button(const QString& name, std::function<void()> handler) {
    parts_->buttons.emplace_back(name, std::move(handler));
    presentation();
}

void DataWindow::on_edited(std::function<void()> handler) {
    parts_->edited.push_back(std::move(handler));
}

void DataWindow::on_focus(std::function<void(const QString&)> handler) {
    parts_->focused.push_back(std::move(handler));
}

QWidget* DataWindow::editor(const QString& column) const {
    return presentation().editor(column);
}

QRect DataWindow::cell_rect(DataRow row, const QString& column) const {
    Presentation& shown = presentation();
    layout()->activate();
    const QRect rect = shown.cell_rect(row, column);
    return rect.isNull() ? rect : rect.translated(shown.pos());
}

void DataWindow::bring_into_view(const QString& column) {
    const QRect cell = cell_rect(current(), column);
    if (cell.isNull())
        return;
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(holder);
            area && area->widget() && area->widget()->isAncestorOf(this)) {
            const QPoint centre = mapTo(area->widget(), cell.center());
            return area->ensureVisible(centre.x(), centre.y(), cell.width() / 2, cell.height() / 2);
        }
}

QStringList DataWindow::cut_short() const {
    return presentation().cut_short();
}

void DataWindow::mode_changed() {
    if (parts_->rows)
        parts_->rows->mode_changed();
}

bool typing_taken_unasked(const QWidget& within) {
    QWidget* keyboard = QApplication::focusWidget();
    if (!keyboard || !within.isAncestorOf(keyboard))
        return true;
    for (QWidget* part = keyboard; part; part = part->parentWidget()) {
        if (auto* view = dynamic_cast<DataWindow*>(part); view && view->has_pending_text()) {
            const int boxes = boxes_shown();
            return view->accept_text() && boxes == boxes_shown();
        }
    }
    return true;
}
