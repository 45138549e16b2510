#pragma once

// What the harnesses share: the input as bytes or as a file, a folder of their own, and how a finding stops the run.

#include "fuzz/grow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// Not a refusal but a fault: libFuzzer keeps the input that led here.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Fault: %s\n", what);
        std::abort();
    }
}

// Removed when the run ends.
inline QString folder() {
    static const QTemporaryDir made;
    return made.path();
}

// The file `name` in that folder, with `contents` in it.
inline QString file(const QString& name, const QByteArray& contents) {
    const QString path = folder() + '/' + name;
    QFile out(path);
    require(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size(),
            "the folder of the run cannot be written");
    return path;
}

// For what needs Qt's application object, as the program has one: a QGuiApplication or a QApplication for what paints,
// on no screen. The first that is asked for is the one there is.
template <class Application = QCoreApplication>
void start_application() {
    if (QCoreApplication::instance())
        return;
    static int count = 1;
    static char name[] = "fuzz";
    static char* arguments[] = {name, nullptr};
    if (!std::is_same_v<Application, QCoreApplication>)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const Application application(count, arguments);
}

} // namespace fuzz
