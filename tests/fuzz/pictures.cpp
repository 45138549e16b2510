// A picture file as anyone may choose it for a project, a unit or an advert: it is refused, saying why, or kept as
// bytes within the bound that decode to the same picture, under the bound of the decoders' memory that the desk keeps,
// Qt's own.
#include "platform/runtime/pictures.h"
#include "fuzz/fuzz.h"
#include "platform/core/error.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_application<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::file("picture", fuzz::bytes(data, size));
    QByteArray kept;
    try {
        kept = read_picture(path);
    } catch (const Refusal&) {
        return 0;
    }
    fuzz::require(kept.size() <= largest_picture, "a picture is kept larger than the bound");
    // As the decoders read what the file has of a picture, a drawing whole and a picture of pixels whatever follows it.
    const QByteArray file = fuzz::bytes(data, size);
    const QImage shown = QImage::fromData(kept), as_chosen = QImage::fromData(file),
                 chosen = as_chosen.isNull() ? QImage::fromData(file + QByteArray(4096, 0)) : as_chosen;
    fuzz::require(!shown.isNull() && shown.size() == chosen.size(), "a picture is kept that shows as another, or not");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
