#pragma once

#include <QLibrary>

// A library that is loaded when it is first needed, so that a start never maps it. A table of its functions derives
// from it and initialises one member for each function with `resolved`. What fails is thrown as the table's users
// expect it: `cannot_load(reason)` and `lacks(name)` make the exceptions.
class LibraryOnDemand {
protected:
    // `version` is ignored where libraries carry none in their names.
    template <class CannotLoad>
    LibraryOnDemand(const QString& name, int version, CannotLoad cannot_load) : library_(name, version) {
        if (!library_.load())
            throw cannot_load(library_.errorString());
    }

    template <class Function, class Lacks>
    Function resolved(const char* name, Lacks lacks) {
        if (QFunctionPointer found = library_.resolve(name))
            return reinterpret_cast<Function>(found);
        throw lacks(name);
    }

private:
    QLibrary library_;
};

// Declares the member of a table that holds the library's function `name`, of the same type.
#define LIBRARY_FUNCTION(name, lacks) const decltype(&::name) name = resolved<decltype(&::name)>(#name, lacks)
