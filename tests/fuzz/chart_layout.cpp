// A chart's stored layout is read or refused, and one that was read is stored and read back the same.
#include "sales/chart/chart_layout.h"
#include "fuzz/fuzz.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChartLayout read;
    try {
        read = ChartLayout::parse(QString::fromUtf8(fuzz::bytes(data, size)));
    } catch (const Refusal&) {
        return 0;
    }
    try {
        fuzz::require(ChartLayout::parse(read.text()) == read, "a stored chart layout reads back otherwise");
    } catch (const Refusal&) {
        fuzz::require(false, "a stored chart layout that was read is refused when it is read back");
    }
    return 0;
}
