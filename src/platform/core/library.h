#pragma once

#include <QLibrary>

// A library that is loaded when it is first needed, so that a start never maps it. A table of its functions derives
// from it and lists them with LIBRARY_FUNCTION. A failure is thrown as the table's users expect it, as a `Failure`
// made by `fail(text, detail)`, its text naming the library by what it does for the program.
template <class Failure>
class LibraryOnDemand {
protected:
    using Fail = Failure (*)(const QString& text, const QString& detail);

    struct Library {
        // The file's name without its "lib" and ending where libraries are named so, and where they are not.
        const char *name, *windows_name;
        // Ignored where libraries carry none in their names.
        int version;
        // "数据库服务器的客户端库"
        QString role;
    };

    LibraryOnDemand(const Library& library, Fail fail)
#ifdef Q_OS_WIN
        : library_(library.windows_name, library.version),
#else
        : library_(library.name, library.version),
#endif
          role_(library.role), fail_(fail) {
        if (!library_.load())
            throw fail_(QString("无法载入%1。").arg(role_), library_.errorString());
    }

    template <class Function>
    Function resolved(const char* name) {
        if (QFunctionPointer found = library_.resolve(name))
            return reinterpret_cast<Function>(found);
        throw fail_(QString("%1缺少 %2。").arg(role_, name), {});
    }
    // Null where it is not there, in the library or in those that it brings.
    template <class Function>
    Function resolved_if_there(const char* name) {
        return reinterpret_cast<Function>(library_.resolve(name));
    }

private:
    QLibrary library_;
    QString role_;
    Fail fail_;
};

// Declares the member of a table that holds the library's function `name`, of the same type.
#define LIBRARY_FUNCTION(name) const decltype(&::name) name = resolved<decltype(&::name)>(#name)
