#include "support/desk/pdf.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

constexpr double millimetres_per_point = 25.4 / 72;

} // namespace

Pdf::Pdf(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    if (!reader.waitForFinished(120'000) || reader.exitCode() != 0)
        ADD_FAILURE() << "pdftotext cannot read " << path.toStdString();

    QXmlStreamReader xml(reader.readAllStandardOutput());
    const auto length = [&](const char* name) {
        return xml.attributes().value(name).toDouble() * millimetres_per_point;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages_.push_back({{length("width"), length("height")}});
        } else if (xml.name() == u"word") {
            const QRectF at(QPointF(length("xMin"), length("yMin")), QPointF(length("xMax"), length("yMax")));
            pages_.back().words.push_back({xml.readElementText(), at});
        }
    }
}

QString Pdf::text(int page) const {
    QStringList lines;
    if (page == 0) {
        for (int each = 1; each <= page_count(); ++each)
            lines << text(each);
        return lines.join('\n');
    }
    std::vector<Word> words = pages_.at(page - 1).words;
    std::ranges::sort(words, {}, [](const Word& word) { return word.at.center().y(); });
    for (auto first = words.begin(); first != words.end();) {
        const double limit = first->at.center().y() + first->at.height() / 4;
        const auto end =
            std::find_if(first, words.end(), [&](const Word& word) { return word.at.center().y() > limit; });
        std::ranges::sort(first, end, {}, [](const Word& word) { return word.at.left(); });
        QStringList line;
        for (; first != end; ++first)
            line << first->text;
        lines << line.join(' ').simplified();
    }
    return lines.join('\n');
}

QRectF Pdf::place_of(const QString& part, int page) const {
    for (const Word& word : pages_.at(page - 1).words)
        if (word.text.contains(part))
            return word.at;
    return {};
}

int Pdf::page_of(const QString& part) const {
    for (int page = 1; page <= page_count(); ++page)
        if (text(page).contains(part))
            return page;
    return 0;
}
