// A stored form (one definition as YAML) is read or refused, and one that was read is written and read back the same.
#include "fuzz/fuzz.h"
#include "platform/core/error.h"
#include "platform/datawindow/definition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Definition read;
    try {
        read = Definition::parse(QString::fromUtf8(fuzz::bytes(data, size)));
    } catch (const Error&) {
        return 0;
    }
    try {
        fuzz::require(Definition::parse(read.text()) == read, "a stored form reads back otherwise");
    } catch (const Error&) {
        fuzz::require(false, "a stored form that was read is refused when it is read back");
    }
    return 0;
}
