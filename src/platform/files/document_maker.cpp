#include "platform/core/text.h"
#include "platform/files/containers.h"
#include "platform/files/document.h"

#include <numeric>

namespace {

constexpr char declaration[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

constexpr char content_types[] = R"(
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
</Types>)";

constexpr char relationship[] = R"(
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/%1" Target="%2"/>
</Relationships>)";

constexpr char styles[] = R"(
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:docDefaults><w:rPrDefault><w:rPr>
 <w:rFonts w:ascii="宋体" w:eastAsia="宋体" w:hAnsi="宋体"/><w:sz w:val="24"/><w:lang w:eastAsia="zh-CN"/>
</w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>
 <w:pPr><w:spacing w:before="100" w:after="100"/></w:pPr></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>
 <w:pPr><w:spacing w:after="360"/><w:jc w:val="center"/></w:pPr><w:rPr><w:b/><w:sz w:val="36"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>
 <w:pPr><w:keepNext/><w:spacing w:before="240"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Signature"><w:name w:val="Signature"/><w:basedOn w:val="Normal"/>
 <w:pPr><w:jc w:val="right"/></w:pPr></w:style>
</w:styles>)";

constexpr char a4_document[] = R"(
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>%1
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>
<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/>
</w:sectPr></w:body></w:document>)";

// Between the margins, in twentieths of a point.
constexpr int text_width = 11906 - 2 * 1440;

QString paragraph(const QString& text, const QString& style = "Normal") {
    return QString(R"(<w:p><w:pPr><w:pStyle w:val="%1"/></w:pPr><w:r><w:t xml:space="preserve">%2</w:t></w:r></w:p>)")
        .arg(style, text.toHtmlEscaped());
}

QString styled_paragraph(const QString& line) {
    static const std::pair<QString, QString> prefixes[] = {{"# ", "Title"}, {"## ", "Heading1"}, {"> ", "Signature"}};
    for (const auto& [prefix, style] : prefixes) {
        if (line.startsWith(prefix))
            return paragraph(line.mid(prefix.size()), style);
    }
    return paragraph(line);
}

QStringList cells_of(const QString& line) {
    QStringList cells = line.trimmed().mid(1).split(u'|');
    if (cells.size() > 1 && cells.last().isEmpty())
        cells.removeLast();
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The page's width, shared out by the columns' longest texts.
std::vector<int> column_widths(const std::vector<QStringList>& rows) {
    std::vector<int> widths(std::ranges::max(rows, {}, &QStringList::size).size(), 8);
    for (const QStringList& row : rows) {
        const qsizetype unspanned = row.size() == std::ssize(widths) ? row.size() : row.size() - 1;
        for (qsizetype i = 0; i < unspanned; ++i)
            widths[i] = std::clamp(gbk_width(row[i]) + 3, widths[i], 40);
    }
    const int total = std::reduce(widths.begin(), widths.end());
    for (int& width : widths)
        width = width * text_width / total;
    return widths;
}

// The last cell of a short row spans the remaining columns.
QString table(const std::vector<QStringList>& rows) {
    const std::vector<int> widths = column_widths(rows);
    QString xml = QString(R"(<w:tbl><w:tblPr><w:tblW w:w="%1" w:type="dxa"/><w:tblBorders>)").arg(text_width);
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QString(R"(<w:%1 w:val="single" w:sz="4" w:color="000000"/>)").arg(side);
    xml += R"(</w:tblBorders><w:tblLayout w:type="fixed"/><w:tblCellMar><w:left w:w="100" w:type="dxa"/>)"
           R"(<w:right w:w="100" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)";
    for (const int width : widths)
        xml += QString(R"(<w:gridCol w:w="%1"/>)").arg(width);
    xml += "</w:tblGrid>";
    for (const QStringList& row : rows) {
        xml += "<w:tr>";
        for (qsizetype i = 0; i < row.size(); ++i) {
            const qsizetype span = i + 1 == row.size() ? std::ssize(widths) - i : 1;
            xml += QString(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/><w:gridSpan w:val="%2"/></w:tcPr>)")
                       .arg(std::reduce(widths.begin() + i, widths.begin() + i + span))
                       .arg(span);
            xml += paragraph(row[i]) + "</w:tc>";
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

QByteArray xml_file(const QString& root) {
    return declaration + root.toUtf8();
}

} // namespace

QByteArray make_document(const QString& description) {
    QString body;
    QStringList lines = QString(description).remove(u'\r').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (auto line = lines.cbegin(); line != lines.cend();) {
        std::vector<QStringList> rows;
        while (line != lines.cend() && line->startsWith(u'|'))
            rows.push_back(cells_of(*line++));
        body += rows.empty() ? styled_paragraph(*line++) : table(rows);
    }
    if (!body.endsWith("</w:p>")) // A body must end with a paragraph.
        body += paragraph({});
    return pack_zip({
        {"[Content_Types].xml", xml_file(content_types)},
        {"_rels/.rels", xml_file(QString(relationship).arg("officeDocument", "word/document.xml"))},
        {"word/_rels/document.xml.rels", xml_file(QString(relationship).arg("styles", "styles.xml"))},
        {"word/document.xml", xml_file(QString(a4_document).arg(body))},
        {"word/styles.xml", xml_file(styles)},
    });
}
