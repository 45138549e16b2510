#include "platform/views/print/pdf_file.h"

#include "platform/core/error.h"
#include "platform/views/print/pdf_change.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibrary>
#include <QRawFont>

namespace {

// Null when the library cannot be loaded; tried again at the next print.
template <class Function>
Function pdf_function(const char* name, QString* failure = nullptr) {
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(pdf_library));
    const auto found = reinterpret_cast<Function>(library.resolve(name));
    if (!found && failure)
        *failure = library.errorString();
    return found;
}

// The family whose name without its spaces begins the PostScript name: "Noto Sans CJK SC" for "NotoSansCJKsc-Bold".
QString family_of(const QByteArray& font) {
    const QString name = QString::fromLatin1(font).section('-', 0, 0);
    for (const QString& family : QFontDatabase::families())
        if (QString(family).remove(' ').compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return {};
}

// Each radical that the family draws with the glyph of an ideograph, with the first such ideograph.
QHash<char32_t, char32_t> ideographs_in(const QString& family) {
    constexpr char16_t first_radical = 0x2E80, last_radical = 0x2FDF, first_ideograph = 0x4E00, last_ideograph = 0x9FFF;
    const auto glyphs = [font = QRawFont::fromFont(QFont(family))](char16_t first, char16_t last) {
        QString codes;
        for (char16_t code = first; code <= last; ++code)
            codes += QChar(code);
        return font.glyphIndexesForString(codes);
    };
    const QList<quint32> radicals = glyphs(first_radical, last_radical);
    const QList<quint32> ideographs = glyphs(first_ideograph, last_ideograph);
    QHash<quint32, char32_t> ideograph_of_glyph;
    for (qsizetype i = ideographs.size() - 1; i >= 0; --i)
        ideograph_of_glyph[ideographs[i]] = first_ideograph + i;
    ideograph_of_glyph.remove(0);
    QHash<char32_t, char32_t> found;
    for (qsizetype i = 0; i < radicals.size(); ++i)
        if (const auto ideograph = ideograph_of_glyph.constFind(radicals[i]); ideograph != ideograph_of_glyph.cend())
            found[first_radical + i] = *ideograph;
    return found;
}

// Qt names a glyph by the first character that its font draws with it: a radical rather than its ideograph.
char32_t drawn_character(const QByteArray& font, char32_t code) {
    static QHash<QByteArray, QHash<char32_t, char32_t>> fonts;
    auto known = fonts.find(font);
    if (known == fonts.end())
        known = fonts.insert(font, ideographs_in(family_of(font)));
    return known->value(code, code);
}

QByteArray checked(QByteArray pdf, bool sound) {
    require(sound, "要打印的文件不是 PDF 文件，或者已经损坏。");
    return pdf;
}

} // namespace

QString pdf_library = PDF_LIBRARY;

QByteArray with_drawn_text(QByteArray pdf) {
    const auto mend = pdf_function<PdfTextMender>(pdf_text_mender_name);
    if (!mend)
        return pdf;
    const bool sound = mend(pdf, drawn_character);
    return checked(std::move(pdf), sound);
}

QByteArray repeated(QByteArray pdf, int copies) {
    if (copies <= 1)
        return pdf;
    QString failure;
    const auto repeat = pdf_function<PdfPageRepeater>(pdf_page_repeater_name, &failure);
    if (!repeat)
        throw Refusal("无法载入处理 PDF 文件的库。", failure);
    const bool sound = repeat(pdf, copies);
    return checked(std::move(pdf), sound);
}
