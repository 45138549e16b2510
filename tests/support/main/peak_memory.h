#pragma once

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <optional>

// How far the memory that the process holds rose, at its highest, above what it held before, while `work` ran; nothing
// where the system does not tell.
inline std::optional<qint64> peak_growth(const std::function<void()>& work) {
    const auto status = [](const char* line) -> std::optional<qint64> {
        QFile file("/proc/self/status");
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QRegularExpressionMatch found =
            QRegularExpression(QString("^%1:\\s*(\\d+) kB$").arg(line), QRegularExpression::MultilineOption)
                .match(QString::fromLatin1(file.readAll()));
        if (!found.hasMatch())
            return std::nullopt;
        return found.captured(1).toLongLong() * 1024;
    };
    // The highest so far is set back to what the process holds now.
    QFile peak("/proc/self/clear_refs");
    const std::optional<qint64> before = status("VmRSS");
    const bool reset = peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
    peak.close();
    work();
    const std::optional<qint64> highest = status("VmHWM");
    if (!reset || !before || !highest)
        return std::nullopt;
    return *highest - *before;
}
