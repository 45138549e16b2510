#include "platform/views/print/spool.h"

#include "platform/core/error.h"
#include "platform/runtime/libcups.h"
#include "platform/runtime/messages.h"

namespace {

// What the print system says of a printer.
struct PrinterState {
    QString name;
    bool accepting = false, paused = false;
    // Given by whoever stopped it, or by the printer.
    QString message;
};

PrinterState state_of(const Libcups& library, const QByteArray& name, const QByteArray& instance) {
    cups_dest_t* const printer = library.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : name.data(),
                                                          instance.isEmpty() ? nullptr : instance.data());
    require(printer, QString("找不到打印机 %1，没有打印。").arg(QString::fromUtf8(name)));
    const auto option = [&](const char* key) {
        return QString::fromUtf8(library.cupsGetOption(key, printer->num_options, printer->options));
    };
    PrinterState state{.name = QString::fromUtf8(printer->name),
                       .accepting = option("printer-is-accepting-jobs") != "false",
                       .paused = option("printer-state").toInt() == IPP_PSTATE_STOPPED,
                       .message = option("printer-state-message")};
    library.cupsFreeDests(1, printer);
    return state;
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
int create_job(const Libcups& library, const QByteArray& name, const Job& job) {
    int count = 0;
    cups_option_t* options = nullptr;
    if (job.paper.isValid())
        count = library.cupsAddOption("media", job.paper.key().toUtf8().constData(), count, &options);
    count = library.cupsAddOption("sides", sides_of(job.sides, job.paper), count, &options);
    const int number =
        library.cupsCreateJob(CUPS_HTTP_DEFAULT, name.data(), job.title.toUtf8().constData(), count, options);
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

    const int number = create_job(library, name, job);
    if (number <= 0) {
        throw Refusal(QString("打印机 %1 没有接受打印任务，没有打印。").arg(state.name),
                      QString::fromUtf8(library.cupsLastErrorString()));
    }
    const bool sent =
        library.cupsStartDocument(CUPS_HTTP_DEFAULT, name.data(), number, job.title.toUtf8().constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        library.cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    if (library.cupsFinishDocument(CUPS_HTTP_DEFAULT, name.data()) > IPP_STATUS_OK_CONFLICTING || !sent) {
        const QString error = QString::fromUtf8(library.cupsLastErrorString());
        library.cupsCancelJob2(CUPS_HTTP_DEFAULT, name.data(), number, 0);
        throw Refusal(QString("打印机 %1 没有接受打印任务，没有打印。").arg(state.name), error);
    }
    if (state.paused)
        message(QString("打印机 %1 已暂停，文档在它的打印队列中等待，打印机继续后才会打印。").arg(state.name));
}
