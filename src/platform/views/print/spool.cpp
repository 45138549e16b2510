#include "platform/views/print/spool.h"

#include "platform/core/error.h"
#include "platform/runtime/libcups.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/printers.h"

#include <QScopeGuard>

namespace {

// What the print system says of a printer.
struct PrinterState {
    QString name;
    bool accepting = false, paused = false;
    // Given by whoever stopped it, or by the printer.
    QString message;
};

// Throws where the print system gave no answer in time.
void require_answer(const Libcups& library, const PrintConnection& connection) {
    if (connection.http() && !connection.silent())
        return;
    // The printers that it named may be gone with it.
    forget_printers();
    throw silent_print_system(print_server(library));
}

PrinterState state_of(const Libcups& library, const QByteArray& name, const QByteArray& instance) {
    const PrintConnection connection(library, PrintConnection::question());
    require_answer(library, connection);
    // Looking up one printer by name, the library asks again on its own connection when the first question goes
    // unanswered; the whole list is asked on this one alone.
    cups_dest_t* printers = nullptr;
    const int count = library.cupsGetDests2(connection.http(), &printers);
    const auto free = qScopeGuard([&] { library.cupsFreeDests(count, printers); });
    require_answer(library, connection);
    const cups_dest_t* const printer = library.cupsGetDest(
        name.isEmpty() ? nullptr : name.data(), instance.isEmpty() ? nullptr : instance.data(), count, printers);
    require(printer, QString("找不到打印机 %1，没有打印。").arg(QString::fromUtf8(name)));
    const auto option = [&](const char* key) {
        return QString::fromUtf8(library.cupsGetOption(key, printer->num_options, printer->options));
    };
    return {.name = QString::fromUtf8(printer->name),
            .accepting = option("printer-is-accepting-jobs") != "false",
            .paused = option("printer-state").toInt() == IPP_PSTATE_STOPPED,
            .message = option("printer-state-message")};
}

const char* sides_of(QPrinter::DuplexMode sides, const QPageSize& paper) {
    switch (sides) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto: break;
    }
    const QSizeF size = paper.size(QPageSize::Millimeter);
    return size.width() > size.height() ? "two-sided-short-edge" : "two-sided-long-edge";
}

// The job's number.
int create_job(const Libcups& library, http_t* http, const QByteArray& name, const Job& job) {
    int count = 0;
    cups_option_t* options = nullptr;
    if (job.paper.isValid())
        count = library.cupsAddOption("media", job.paper.key().toUtf8().constData(), count, &options);
    count = library.cupsAddOption("sides", sides_of(job.sides, job.paper), count, &options);
    const int number = library.cupsCreateJob(http, name.data(), job.title.toUtf8().constData(), count, options);
    library.cupsFreeOptions(count, options);
    return number;
}

} // namespace

bool can_spool() {
    return cups() != nullptr;
}

void spool(const QString& printer, const QByteArray& pdf, const Job& job) {
    require(cups(), "无法载入打印系统的库，没有打印。");
    const Libcups& library = *cups();
    const QByteArray instance = printer.section('/', 1).toUtf8();
    const PrinterState state = state_of(library, printer.section('/', 0, 0).toUtf8(), instance);
    const QByteArray name = state.name.toUtf8();
    if (!state.accepting)
        throw Refusal(QString("打印机 %1 现在不接受打印任务，没有打印。").arg(state.name), state.message);

    // A print system that takes a part of the job and then says nothing is given up on after a few seconds of it.
    const PrintConnection connection(library, PrintConnection::job());
    require_answer(library, connection);
    http_t* const http = connection.http();

    const int number = create_job(library, http, name, job);
    require_answer(library, connection);
    if (number <= 0) {
        throw Refusal(QString("打印机 %1 没有接受打印任务，没有打印。").arg(state.name),
                      QString::fromUtf8(library.cupsLastErrorString()));
    }
    const bool sent = library.cupsStartDocument(http, name.data(), number, job.title.toUtf8().constData(),
                                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
                      library.cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const bool finished = library.cupsFinishDocument(http, name.data()) <= IPP_STATUS_OK_CONFLICTING;
    // One that has gone silent is not asked to cancel the job as well: it would not answer that either.
    require_answer(library, connection);
    if (!finished || !sent) {
        const QString error = QString::fromUtf8(library.cupsLastErrorString());
        library.cupsCancelJob2(http, name.data(), number, 0);
        throw Refusal(QString("打印机 %1 没有接受打印任务，没有打印。").arg(state.name), error);
    }
    if (state.paused)
        message(QString("打印机 %1 已暂停，文档在它的打印队列中等待，打印机继续后才会打印。").arg(state.name));
}
