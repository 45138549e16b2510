// A display mask as an office's form may give one, and a value as a cell holds it or an operator types it: the value is
// shown through the mask, a spreadsheet's spelling of it is made, and what is typed is read as each type, within
// work and a text in proportion to the mask and the value. The first line is the mask, the rest the value.
#include "fuzz/fuzz.h"
#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/typed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = QString::fromUtf8(fuzz::bytes(data, size));
    const qsizetype end = input.indexOf(u'\n');
    const QString mask = end < 0 ? input : input.left(end), typed = end < 0 ? QString() : input.mid(end + 1);
    const qsizetype bound = 16 * (mask.size() + typed.size()) + 256;
    std::vector<Value> values{Value(), Value(0), Value(Decimal::scaled(-123456789, 2)), Value(typed),
                              Value(DateTime(QDate(2026, 12, 31), QTime(23, 59, 59)))};
    for (const Type type : {Type::number, Type::datetime, Type::text}) {
        if (const std::optional<Value> read = parse_typed(typed, type))
            values.push_back(*read);
        try {
            read_typed(typed, type, "金额", true);
        } catch (const Refusal&) {
        }
        spreadsheet_mask(mask, type);
    }
    for (const Value& value : values)
        fuzz::require(format(value, mask).size() <= bound, "a value is shown longer than its mask and itself");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
