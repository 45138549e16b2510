#include "platform/runtime/libcups.h"

using namespace std::chrono_literals;

const Libcups* cups() {
    static const Libcups* const loaded = []() -> const Libcups* {
        try {
            return new Libcups;
        } catch (const Refusal&) {
            return nullptr;
        }
    }();
    return loaded;
}

QString print_server(const Libcups& library) {
    const QString host = QString::fromUtf8(library.cupsServer());
    return host.startsWith('/') ? host : QString("%1:%2").arg(host).arg(library.ippPort());
}

PrintConnection::Patience PrintConnection::question() {
    return {.silence = 250ms, .until = QDeadlineTimer(2s)};
}

PrintConnection::Patience PrintConnection::job() {
    return {.silence = 5s, .until = {}};
}

PrintConnection::PrintConnection(const Libcups& library, const Patience& patience)
    : library_(library), until_(patience.until) {
    const int msec = int(std::max(until_.remainingTime(), qint64(patience.silence.count())));
    QDeadlineTimer connecting(msec);
    http_ = library.httpConnect2(library.cupsServer(), library.ippPort(), nullptr, AF_UNSPEC, library.cupsEncryption(),
                                 1, msec, nullptr);
    if (!http_) {
        // Refused at once where nothing listens; a print system that takes no connection lets the time run out.
        silent_ = connecting.hasExpired();
        return;
    }
    library.httpSetTimeout(http_, std::chrono::duration<double>(patience.silence).count(), &keep_waiting, this);
}

PrintConnection::~PrintConnection() {
    if (http_)
        library_.httpClose(http_);
}

int PrintConnection::keep_waiting(http_t*, void* connection) {
    auto* self = static_cast<PrintConnection*>(connection);
    if (!self->until_.hasExpired())
        return 1;
    self->silent_ = true;
    return 0;
}
