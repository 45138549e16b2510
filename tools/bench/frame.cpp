#include "bench/frame.h"

#include "framework/sheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

namespace bench {
namespace {

class w_empty_sheet final : public wroot_sheet {
public:
    w_empty_sheet() : wroot_sheet({.title = "空白", .picture = "05_04_1.gif"}) { lay_out(Column{stretch}); }
};

REGISTER_WINDOW(w_empty_sheet);

void close_all_but_frame() {
    for (Window* window : open_windows())
        if (!window->traits().frame)
            window->close_with({});
}

// A dialog keeps `open` waiting, so it is a timer that looks for the end.
double seconds_to_open(const Work& open) {
    QElapsedTimer clock;
    std::optional<double> seconds;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->buttons().last()->click();
        } else if (is_idle()) {
            watch.stop();
            settle();
            seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            db::watch.succeeded = {};
            close_all_but_frame();
        }
    });
    watch.start(0);
    clock.start();
    guarded(open);
    while (!seconds)
        QApplication::processEvents();
    settle();
    return *seconds;
}

} // namespace

Frame::Frame() {
    // The reminder of what falls due opens as the frame does, for an operator who sees it, and waits for him; the
    // windows are measured once it has been left.
    QTimer reminder;
    QObject::connect(&reminder, &QTimer::timeout, [] {
        if (Window* shown = find_window("w_qkcs"))
            shown->close_with({});
    });
    reminder.start(0);
    open_window("w_frame");
    Window* frame = find_window("w_frame");
    frame->trigger("ue_power");
    frame->showNormal();
    frame->resize(1366, 768);
    settle();
}

Frame::~Frame() {
    close_all_but_frame();
    find_window("w_frame")->close_with({});
    settle();
}

Opening Frame::time_once(const Work& open) const {
    Opening opening;
    opening.statements = statements_of([&] { opening.seconds = seconds_to_open(open); });
    return opening;
}

std::map<QString, Opening> Frame::time_openings(const std::vector<std::pair<QString, Work>>& windows) const {
    for (const auto& [window, open] : windows)
        if (!has_window_class(window))
            throw Error("there is no window " + window);
    std::map<QString, Opening> quickest;
    for (int run = 0; run < 7; ++run)
        for (const auto& [window, open] : windows)
            if (Opening opening = time_once(open); opening.seconds < quickest[window].seconds)
                quickest[window] = std::move(opening);
    return quickest;
}

std::pair<QString, Work> Frame::empty_sheet() {
    return {"w_empty_sheet", [] { open_window("w_empty_sheet"); }};
}

} // namespace bench
