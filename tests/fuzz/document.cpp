// A .docx is read or refused. One that was read reads the same at its second opening, can be filled, and its filled
// copy can be read.
#include "platform/files/document.h"
#include "fuzz/fuzz.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray document = fuzz::bytes(data, size);
    QString text;
    try {
        text = document_text(document);
    } catch (const Refusal&) {
        return 0;
    }
    try {
        fuzz::require(document_text(document) == text, "a document reads otherwise at its second opening");
        document_text(fill_document(document, {{"a", "甲"}, {"fds_xmmc", " × "}}));
    } catch (const Refusal&) {
        fuzz::require(false, "a document that was read is refused when it is filled or read again");
    }
    return 0;
}
