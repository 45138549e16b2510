// An advert's description from a text file, as anyone may have written it: its text, in whatever encoding, is entered
// into the advert's form or refused, and what is entered fits the column.
#include "fuzz/conditions.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/files/file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DataStore adverts("d_zl_ggxxb");
    if (adverts.row_count() == 0)
        adverts.insert_row({{"fds_xmbm", "001001"}});
    const DataRow advert = adverts.row(1);
    const QString path = fuzz::file("advert.txt", fuzz::bytes(data, size));
    try {
        advert.enter("fds_ggxxnr", from_gbk(read_file(path)));
    } catch (const Refusal&) {
        return 0;
    }
    const ColumnDef& column = *adverts.definition().column(u"fds_ggxxnr");
    fuzz::require(column.length <= 0 || gbk_width(advert["fds_ggxxnr"].text()) <= column.length,
                  "a description is entered longer than its column");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
