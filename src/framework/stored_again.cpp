#include "framework/stored_again.h"

#include "framework/sheet.h"

namespace {

// The key of the row, by the columns of its view's key; empty where the view has none.
Values key_of(const DataWindow& view, DataRow row) {
    Values key;
    if (row)
        for (const QString& column : view.definition().key)
            key.push_back(row[column]);
    return key;
}

// After a refusal for what another desk stored, the dialogs in front and the sheet under them, which opened them, so
// that the next try starts from what is stored.
void show_what_is_stored_now() {
    std::vector<QPointer<Window>> windows;
    for (Window* window : open_windows())
        if (window->traits().modal)
            windows.emplace_back(window);
    if (Window* sheet = working_sheet())
        windows.emplace_back(sheet);
    for (const QPointer<Window>& window : windows)
        if (window)
            show_what_is_stored(window, Edits::left);
}

[[maybe_unused]] const bool followed = (after_stale_refusal = show_what_is_stored_now, true);

} // namespace

std::vector<QPointer<DataWindow>> views_of(Window* window) {
    std::vector<QPointer<DataWindow>> views;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<DataWindow*>(child); view && Window::of(view) == window)
            views.emplace_back(view);
    return views;
}

void show_what_is_stored(Window* window, Edits edits) {
    if (const auto* sheet = dynamic_cast<const wroot_sheet*>(window);
        edits == Edits::left && (!sheet || sheet->holds_changes()))
        return;
    std::vector<std::pair<QPointer<DataWindow>, Values>> views;
    for (const QPointer<DataWindow>& view : views_of(window))
        views.emplace_back(view, key_of(*view, view->current()));
    try {
        // A view read again may make others anew, as a list's drop-down is.
        for (const auto& [view, key] : views) {
            if (!view)
                continue;
            const bool edited = view->modified() || view->has_pending_text();
            if (edited && edits == Edits::dropped)
                view->revert();
            if (view->holds_retrieval() &&
                (edits == Edits::dropped || (!edited && (view->current() || view->row_count() == 0))))
                view->refresh();
        }
        for (const auto& [view, key] : views) {
            if (!view || key.empty() || key_of(*view, view->current()) == key)
                continue;
            if (const DataRow same = view->find_if([&](DataRow row) { return key_of(*view, row) == key; }))
                view->set_current(same);
        }
    } catch (const std::exception&) {
        // What the operator was told matters more; the window shows what it showed.
    }
}
