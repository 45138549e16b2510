#include "framework/sheet.h"
#include "platform/core/text.h"
#include "platform/runtime/halt.h"
#include "platform/views/print/print.h"

#include <QTextDocument>

namespace {

constexpr int errors_kept = 100;

QString line_of(const Failure& failure) {
    return failure.line > 0 ? QString::number(failure.line) : QString();
}

void log_error(const Failure& failure, const QString& object) {
    try {
        sqlca.transaction_aside([&] {
            sqlca.insert("tb_gy_errmsg", {{"err_time", get_datetime()},
                                          {"err_cname", gs_czybm},
                                          {"err_num", gbk_left(failure.number, 6)},
                                          {"err_message", gbk_left(failure.text, 255)},
                                          {"err_where", gbk_left(failure.window, 255)},
                                          {"err_object", gbk_left(object, 50)},
                                          {"err_event", gbk_left(failure.event, 50)},
                                          {"err_line", line_of(failure)}});
            sqlca.execute(R"(
                delete from tb_gy_errmsg
                where err_id not in (select err_id from tb_gy_errmsg order by err_id desc limit ?)
            )"_sql(errors_kept));
        });
    } catch (const Error&) {
        // The database may be the very thing that failed; the error is still shown.
    }
}

} // namespace

// Logs and shows a fault of the program, after which the operator goes on or leaves.
class w_system_error final : public wroot_response {
public:
    using Parameter = Failure;

    explicit w_system_error(Failure failure) : wroot_response({.title = "系统出错提示", .size = {560, 0}}) {
        auto* print = button("cb_print", "&P.打印", [this] { print_error(); });
        lay_out(Column{form, Row{stretch, button("cb_exit", "&X.退出", leave),
                                 button("cb_continue", "&C.继续", [this] { close(); }), print}});
        print->setFocus();

        // Where the fault does not say, it happened where the operator was.
        const QWidget* control = QApplication::focusWidget();
        if (const Window* window = Window::of(control); window && !has_window_class(failure.window))
            failure.window = window->class_name();
        const QString object = control ? control->objectName() : QString();
        if (!failure.text.isEmpty())
            log_error(failure, object);
        form->insert_row({{"errornum", failure.number},
                          {"message", failure.text},
                          {"where", failure.window},
                          {"object", object},
                          {"event", failure.event},
                          {"line", line_of(failure)}});
    }

private:
    // Through the frame's own exit, which asks about what the sheets hold unsaved; an operator who declines stays
    // here. Before there is a frame there is nothing to lose.
    static void leave() {
        if (Window* frame = find_window("w_frame"))
            frame->close();
        else
            halt();
    }

    void print_error() {
        const auto field = [this](const char* name) { return form->get(name).text(); };
        const QStringList lines{"System error message - " +
                                    QDateTime::currentDateTime().toString("yyyy-MM-dd - HH:mm:ss"),
                                " ",
                                "Error Number  : " + field("errornum"),
                                "Error Message : " + field("message"),
                                "Window/Menu   : " + field("where"),
                                "Object        : " + field("object"),
                                "Event         : " + field("event"),
                                "Line Number   : " + field("line")};
        QTextDocument page(lines.join('\n'));
        page.setDefaultFont(QFont(QStringList{"Noto Sans Mono CJK SC", "NSimSun"}, 10));
        print_drawing("System Error", [&](QPagedPaintDevice& paper) { page.print(&paper); });
    }

    DataWindow* form = grid("dw_error", "d_system_error");
};

REGISTER_WINDOW(w_system_error);
