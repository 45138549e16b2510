#include "platform/views/print/pdf_change.h"

#include <QRegularExpression>
#include <map>
#include <optional>
#include <set>

// Only the library's standard smart pointers.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

// A map of one font: each code that it draws, with its text in UTF-16.
using Texts = std::map<quint32, QString>;

QString text_of(QByteArrayView hex) {
    const QByteArray bytes = QByteArray::fromHex(hex.toByteArray());
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(quint8(bytes[i]) << 8 | quint8(bytes[i + 1])));
    return text;
}

QString as_drawn(const QString& text, const QByteArray& font, DrawnCharacter drawn_character) {
    QString drawn;
    for (const char32_t code : text.toUcs4()) {
        const char32_t character = drawn_character(font, code);
        drawn += QString::fromUcs4(&character, 1);
    }
    return drawn;
}

// The tokens of a CMap between two of its words: the hex strings within <>, and [ and ].
QList<QByteArrayView> tokens(QByteArrayView text) {
    QList<QByteArrayView> found;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '[' || text[at] == ']') {
            found << text.sliced(at, 1);
        } else if (text[at] == '<') {
            const qsizetype end = text.indexOf('>', at);
            if (end < 0)
                break;
            found << text.sliced(at + 1, end - at - 1);
            at = end;
        }
    }
    return found;
}

// The mappings of the CMap's bfchar and bfrange sections.
Texts read_mappings(QByteArrayView cmap) {
    Texts texts;
    static const QRegularExpression section(R"(begin(bfchar|bfrange)\b(.*?)\bend\1)",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(cmap);
    for (const QRegularExpressionMatch& match : section.globalMatch(text)) {
        const QByteArray body = match.captured(2).toLatin1();
        const QList<QByteArrayView> parts = tokens(body);
        const auto code = [](QByteArrayView hex) { return hex.toByteArray().toUInt(nullptr, 16); };
        if (match.captured(1) == "bfchar") {
            for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
                texts[code(parts[i])] = text_of(parts[i + 1]);
            continue;
        }
        for (qsizetype i = 0; i + 2 < parts.size();) {
            const quint32 first = code(parts[i]), last = code(parts[i + 1]);
            if (parts[i + 2] == "[") {
                i += 3;
                for (quint32 each = first; i < parts.size() && parts[i] != "]"; ++i, ++each)
                    texts[each] = text_of(parts[i]);
                ++i;
            } else {
                // Each code after the first adds one to the last unit of the text.
                QString start = text_of(parts[i + 2]);
                for (quint32 each = first; each <= last && !start.isEmpty() && each - first < 0x10000; ++each) {
                    texts[each] = start;
                    start.back() = QChar(char16_t(start.back().unicode() + 1));
                }
                i += 3;
            }
        }
    }
    return texts;
}

QByteArray hex_of(const QString& text) {
    QByteArray bytes;
    for (const QChar unit : text)
        bytes += char(unit.unicode() >> 8), bytes += char(unit.unicode() & 0xFF);
    return bytes.toHex().toUpper();
}

// The CMap with its mappings written again, one by one; null when each text is already the one drawn.
std::optional<QByteArray> mended(const QByteArray& cmap, const QByteArray& font, DrawnCharacter drawn_character) {
    const Texts texts = read_mappings(cmap);
    Texts drawn;
    for (const auto& [code, text] : texts)
        drawn[code] = as_drawn(text, font, drawn_character);
    if (drawn == texts)
        return std::nullopt;
    const qsizetype start = cmap.indexOf("endcodespacerange"), end = cmap.indexOf("endcmap");
    if (start < 0 || end < start)
        return std::nullopt;
    const qsizetype range = cmap.indexOf('<', cmap.indexOf("begincodespacerange"));
    const qsizetype digits = range >= 0 && range < start ? cmap.indexOf('>', range) - range - 1 : 4;
    QByteArray written = cmap.left(start + qsizetype(qstrlen("endcodespacerange"))) + '\n';
    // A section holds at most 100 mappings.
    for (auto each = drawn.begin(); each != drawn.end();) {
        const auto section_end = std::next(each, std::min<qsizetype>(100, std::distance(each, drawn.end())));
        written += QByteArray::number(std::distance(each, section_end)) + " beginbfchar\n";
        for (; each != section_end; ++each)
            written += '<' + QByteArray::number(each->first, 16).toUpper().rightJustified(digits, '0') + "> <" +
                       hex_of(each->second) + ">\n";
        written += "endbfchar\n";
    }
    return written + cmap.mid(end);
}

std::string bytes_of(const std::shared_ptr<Buffer>& buffer) {
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

QByteArray written(QPDF& pdf) {
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::string bytes = bytes_of(writer.getBufferSharedPointer());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

template <class Change>
bool changed(QByteArray& pdf, Change change) {
    try {
        QPDF file;
        file.setSuppressWarnings(true);
        file.processMemoryFile("printed", pdf.constData(), pdf.size());
        if (change(file))
            pdf = written(file);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT bool mend_pdf_text(QByteArray& pdf, DrawnCharacter drawn_character) {
    return changed(pdf, [drawn_character](QPDF& file) {
        bool mended_any = false;
        std::set<QPDFObjGen> seen;
        for (QPDFObjectHandle object : file.getAllObjects()) {
            if (!object.isDictionary() || !object.hasKey("/ToUnicode"))
                continue;
            QPDFObjectHandle map = object.getKey("/ToUnicode");
            if (!map.isStream() || !seen.insert(map.getObjGen()).second)
                continue;
            const std::string cmap = bytes_of(map.getStreamData(qpdf_dl_generalized));
            // Without the prefix of a subset, "ABCDEF+".
            QPDFObjectHandle name = object.getKey("/BaseFont");
            const QByteArray font = name.isName() ? QByteArray::fromStdString(name.getName()).mid(1) : QByteArray();
            if (const auto text = mended(QByteArray(cmap.data(), qsizetype(cmap.size())),
                                         font.mid(font.indexOf('+') == 6 ? 7 : 0), drawn_character)) {
                map.replaceStreamData(text->toStdString(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
                mended_any = true;
            }
        }
        return mended_any;
    });
}

extern "C" Q_DECL_EXPORT bool repeat_pdf_pages(QByteArray& pdf, int copies) {
    return changed(pdf, [copies](QPDF& file) {
        QPDFPageDocumentHelper document(file);
        const std::vector<QPDFPageObjectHelper> pages = document.getAllPages();
        for (int copy = 1; copy < copies; ++copy)
            for (QPDFPageObjectHelper page : pages)
                document.addPage(page.shallowCopyPage(), false);
        return copies > 1;
    });
}
