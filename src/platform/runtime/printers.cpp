#include "platform/runtime/printers.h"

#include "platform/runtime/libcups.h"

#include <QPrinterInfo>

namespace {

using namespace std::chrono_literals;

constexpr auto kept_for = 60s;

QString full_name(const cups_dest_t& printer) {
    const QString name = QString::fromUtf8(printer.name);
    return printer.instance ? name + '/' + QString::fromUtf8(printer.instance) : name;
}

QPageSize paper_of(const Libcups& library, http_t* http, cups_dest_t* printer) {
    cups_dinfo_t* const info = library.cupsCopyDestInfo(http, printer);
    if (!info)
        return {};
    cups_size_t size{};
    const bool named = library.cupsGetDestMediaDefault(http, printer, info, 0, &size) == 1;
    library.cupsFreeDestInfo(info);
    // In hundredths of a millimetre.
    return named && size.width > 0 && size.length > 0
               ? QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter)
               : QPageSize();
}

// `refused` where nothing listened: no print system runs there, and one that is started later is not yet known.
Printers asked(const Libcups& library, bool& refused) {
    Printers answer{.server = print_server(library)};
    const PrintConnection connection(library, PrintConnection::question());
    if (!connection.http()) {
        answer.silent = connection.silent();
        refused = !answer.silent;
        return answer;
    }
    cups_dest_t* found = nullptr;
    const int count = library.cupsGetDests2(connection.http(), &found);
    for (int i = 0; i < count; ++i) {
        answer.names << full_name(found[i]);
        if (found[i].is_default) {
            answer.default_name = answer.names.back();
            answer.default_paper = paper_of(library, connection.http(), &found[i]);
        }
    }
    library.cupsFreeDests(count, found);
    if (connection.silent())
        return {.server = answer.server, .silent = true};
    return answer;
}

Printers asked_of_desktop() {
    const QPrinterInfo usual = QPrinterInfo::defaultPrinter();
    return {.names = QPrinterInfo::availablePrinterNames(),
            .default_name = usual.printerName(),
            .default_paper = usual.defaultPageSize()};
}

struct Kept {
    Printers answer;
    QDeadlineTimer fresh{QDeadlineTimer::Forever};
    bool known = false;
};

Kept& kept() {
    static Kept held;
    return held;
}

} // namespace

Printers printers() {
    Kept& held = kept();
    const Libcups* const library = cups();
    // Another print system is another question.
    const QString server = library ? print_server(*library) : QString();
    if (!held.known || held.fresh.hasExpired() || held.answer.server != server) {
        bool refused = false;
        held.answer = library ? asked(*library, refused) : asked_of_desktop();
        held.fresh.setRemainingTime(kept_for);
        // A refusal comes at once, so asking again costs nothing, and a print system started since is found at the
        // next print rather than a minute later.
        held.known = !refused;
    }
    return held.answer;
}

void forget_printers() {
    kept().known = false;
}

Refusal silent_print_system(const QString& server) {
    return Refusal(QString("打印服务 %1 没有应答，不能用打印机打印。").arg(server),
                   "请检查打印服务是否在运行，以及 CUPS_SERVER 或 client.conf 设置的打印服务器是否正确。");
}

PrintSystemAside::PrintSystemAside() {
    // Not a socket: the library's connection is refused at once.
    if (const Libcups* const library = cups())
        library->cupsSetServer("/dev/null");
}

PrintSystemAside::~PrintSystemAside() {
    // Back to the print system that the desk's settings name.
    if (const Libcups* const library = cups())
        library->cupsSetServer(nullptr);
}
