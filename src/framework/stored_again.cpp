// After a refusal for what another desk stored, the windows that the operator works in show what is stored.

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

// The dialogs in front and the sheet under them, which opened them, where they hold no edits that they would ask about:
// each view that holds nothing unsaved, and that is on a record or holds none, is read again, so that the next try
// starts from what is stored; and stays on the record that it was on, which a list read again may have made its
// dependants leave.
void show_what_is_stored_now() {
    std::vector<QPointer<Window>> windows;
    for (Window* window : open_windows())
        if (window->traits().modal)
            windows.emplace_back(window);
    if (Window* sheet = working_sheet())
        windows.emplace_back(sheet);
    for (const QPointer<Window>& window : windows) {
        if (const auto* sheet = dynamic_cast<const wroot_sheet*>(window.data()); !sheet || sheet->holds_changes())
            continue;
        std::vector<std::pair<QPointer<DataWindow>, Values>> views;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (auto* view = dynamic_cast<DataWindow*>(child); view && Window::of(view) == window)
                views.emplace_back(view, key_of(*view, view->current()));
        try {
            // A view read again may make others anew, as a list's drop-down is.
            for (const auto& [view, key] : views)
                if (view && view->holds_retrieval() && !view->modified() && !view->has_pending_text() &&
                    (view->current() || view->row_count() == 0))
                    view->refresh();
            for (const auto& [view, key] : views) {
                if (!view || key.empty() || key_of(*view, view->current()) == key)
                    continue;
                if (const DataRow same = view->find_if([&](DataRow row) { return key_of(*view, row) == key; }))
                    view->set_current(same);
            }
        } catch (const std::exception&) {
            // The refusal has been told, which is what matters; this window shows what it showed.
        }
    }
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

void read_again(Window* window) {
    try {
        // A view read again may make others anew, as a list's drop-down is.
        for (const QPointer<DataWindow>& view : views_of(window)) {
            if (!view)
                continue;
            if (view->modified() || view->has_pending_text())
                view->revert();
            if (view->holds_retrieval())
                view->refresh();
        }
    } catch (const Error&) {
        // The operator is told what became of the save, which matters more; the window shows what it showed.
    }
}
