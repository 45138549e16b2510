#include "platform/views/presentation.h"

#include "platform/datawindow/drawing.h"
#include "platform/runtime/actions.h"
#include "platform/views/datawindow_parts.h"

#include <QLayout>
#include <QPointer>
#include <QScopeGuard>

namespace {

Values key_of(const DataStore& store, DataRow row) {
    Values key;
    for (const QString& column : store.definition().key)
        key.push_back(row[column]);
    return key;
}

// Goes through a copy, since a handler may add handlers.
template <class Handlers, class... Arguments>
void call_each(Handlers handlers, const Arguments&... arguments) {
    for (const auto& handler : handlers)
        handler(arguments...);
}

} // namespace

void Presentation::retire() {
    retired_ = true;
    host_->layout()->removeWidget(this);
    hide();
    // Its successor's editors have the same names.
    for (QWidget* child : findChildren<QWidget*>())
        child->setObjectName({});
    if (running_ == 0)
        deleteLater();
}

const QString& Presentation::refusal_words() const {
    return host_->parts_->refusal;
}

bool Presentation::run(const std::function<void()>& action) {
    if (retired_)
        return false;
    const QPointer alive(this);
    ++running_;
    const auto ended = qScopeGuard([&] {
        if (alive && --running_ == 0 && retired_)
            deleteLater();
    });
    return guarded(action) && alive && !retired_;
}

void Presentation::quietly(const std::function<void()>& work) {
    std::exception_ptr failure;
    try {
        failure = draw_despite_outage(work);
    } catch (...) {
        if (!std::exchange(failed_, true))
            failure = std::current_exception();
    }
    if (failure)
        post(this, [failure] { std::rethrow_exception(failure); });
}

bool Presentation::go_to(DataRow row) {
    if (retired_ || row.number() == 0)
        return false;
    if (row == host_->current())
        return accept_text();

    const int number = row.number();
    const Values key = key_of(*host_, row);
    bool arrived = false;
    const auto move = [&] {
        const auto may_leave = host_->parts_->may_leave;
        if (!std::ranges::all_of(may_leave, [](const auto& handler) { return handler(); }) || retired_)
            return;
        // A handler may have saved, and retrieved the same records anew.
        if (!row)
            row = key.empty() ? host_->row(number)
                              : host_->find_if([&](DataRow other) { return key_of(*host_, other) == key; });
        if (row.number() == 0)
            return;
        host_->set_current(row);
        arrived = host_->current() == row;
    };
    return accept_text() && run(move) && arrived;
}

bool Presentation::put_on(DataRow row) {
    if (!accept_text() || retired_)
        return false;
    return row.number() == 0 || (run([&] { host_->set_current(row); }) && host_->current() == row);
}

bool Presentation::report_click(Click click, DataRow row, const QString& column) {
    if (retired_ || host_->parts_->clicked[click].empty())
        return false;
    run([&] { call_each(host_->parts_->clicked[click], row, QString(column)); });
    return true;
}

bool Presentation::report_fold(DataRow row, bool open) {
    if (retired_ || !host_->parts_->fold || !row)
        return false;
    bool changed = false;
    run([&] { changed = host_->parts_->fold(row, open); });
    return changed;
}

void Presentation::report_button(const QString& name) {
    run([&] {
        for (const auto& [button, handler] : std::vector(host_->parts_->buttons))
            if (button == name)
                handler();
    });
}

void Presentation::report_edited() {
    run([&] { call_each(host_->parts_->edited); });
}

void Presentation::report_focus(const QString& column) {
    run([&] { call_each(host_->parts_->focused, QString(column)); });
}
