#include "platform/files/document.h"

#include "platform/core/error.h"
#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/files/containers.h"
#include "platform/files/xml_depth.h"

#include <QXmlStreamReader>

namespace {

constexpr char body_path[] = "word/document.xml";

[[noreturn]] void refuse_document() {
    throw Refusal("文件不是 Word 文档（.docx），或者已经损坏。");
}

// A declaration of its own may make a file's few bytes stand for gigabytes, or fetch others. It stands before the first
// element, which a sound file reaches within its first bytes; a file whose beginning holds no element is taken for
// one with a declaration, so that no file need be read whole.
bool has_declaration(const QByteArray& file) {
    constexpr qsizetype beginning = 64 * 1024;
    QXmlStreamReader in(file.left(beginning));
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::DTD)
            return true;
        if (token == QXmlStreamReader::StartElement)
            return false;
    }
    return file.size() > beginning && in.error() == QXmlStreamReader::PrematureEndOfDocumentError;
}

Archive open_document(const QByteArray& document) {
    auto archive = unpack_zip(document, largest_document);
    if (!archive || !archive->contains(body_path))
        refuse_document();
    // Every file of it goes into each letter, as it is.
    for (const auto& [path, contents] : *archive) {
        if (has_declaration(contents))
            refuse_document();
    }
    return std::move(*archive);
}

// The files of a document that hold its words, the body first.
QStringList worded_paths(const Archive& archive) {
    static const QRegularExpression worded(R"(^word/(header|footer|footnotes|endnotes)\d*\.xml$)");
    QStringList paths{body_path};
    for (const auto& [path, contents] : archive) {
        if (worded.match(path).hasMatch())
            paths << path;
    }
    return paths;
}

// A word processor cuts its text into runs wherever it likes, also within a mark. This is that text in one string.
struct Words {
    struct Run {
        qsizetype start;
        qsizetype end;
    };

    QString text;
    std::vector<Run> runs;
};

// The words of a document's files read so far. A letter is some pages, and each is filled and written again. The
// files are bounded as well, as the reader takes several times a text's size in memory.
struct Count {
    static constexpr qsizetype most_characters = 1'000'000;
    static constexpr std::size_t most_runs = 100'000;
    static constexpr qsizetype most_bytes = 4 * 1024 * 1024;

    [[noreturn]] static void refuse() {
        throw Refusal(
            QString("文档太大，无法填写：一封信最多%1个字、%2段格式不同的文字，正文、页眉、页脚和注释合计最多%3 MB。")
                .arg(most_characters)
                .arg(most_runs)
                .arg(most_bytes / 1024 / 1024));
    }

    qsizetype characters = 0;
    std::size_t runs = 0;
    qsizetype bytes = 0;
};

Words read_words(const QByteArray& xml, Count& count) {
    count.bytes += xml.size();
    if (count.bytes > Count::most_bytes)
        Count::refuse();
    Words words;
    QXmlStreamReader in(xml);
    ElementDepth depth;
    while (!in.atEnd()) {
        in.readNext();
        if (!depth.follow(in))
            throw Refusal(QString("文档%1，无法填写：一封信的内容最多嵌套%2层。")
                              .arg(nested_too_deep())
                              .arg(ElementDepth::deepest));
        const QStringView name = in.qualifiedName();
        if (in.isStartElement()) {
            if (name == u"w:t") {
                const qsizetype start = words.text.size();
                words.text += in.readElementText();
                depth.follow(in); // The end of the element, which that read.
                words.runs.push_back({start, words.text.size()});
            } else if (name == u"w:br" || name == u"w:cr" || name == u"w:txbxContent") {
                words.text += u'\n';
            } else if (name == u"w:tab" && in.attributes().isEmpty()) { // With attributes, it sets a tab stop.
                words.text += u'\t';
            }
        } else if (in.isEndElement()) {
            if (name == u"w:p")
                words.text += u'\n';
            else if (name == u"w:tc" && words.text.endsWith(u'\n'))
                words.text.back() = u'\t';
            else if (name == u"w:tr" && words.text.endsWith(u'\t'))
                words.text.back() = u'\n';
        }
        if (count.characters + words.text.size() > Count::most_characters ||
            count.runs + words.runs.size() > Count::most_runs)
            Count::refuse();
    }
    if (in.hasError())
        refuse_document();
    count.characters += words.text.size();
    count.runs += words.runs.size();
    return words;
}

// The text of each run once the marks are replaced. One pass, so that a value is never taken for a mark.
QStringList filled_runs(const Words& words, const QHash<QString, QString>& texts) {
    static const QRegularExpression mark(R"(&(\w+))");
    QStringList filled;
    qsizetype done = 0;
    auto found = mark.globalMatch(words.text);
    for (const Words::Run& run : words.runs) {
        QString text;
        done = std::max(done, run.start);
        while (found.hasNext() && found.peekNext().capturedStart() < run.end) {
            const QRegularExpressionMatch match = found.next();
            if (const auto known = texts.find(match.captured(1).toLower()); known != texts.end()) {
                text += words.text.mid(done, match.capturedStart() - done) + *known;
                done = match.capturedEnd();
            }
        }
        filled << text + words.text.mid(done, std::max<qsizetype>(run.end - done, 0));
    }
    return filled;
}

void write_run_text(QXmlStreamWriter& out, QString text) {
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    QString pending;
    const auto flush = [&] {
        out.writeStartElement("w:t");
        out.writeAttribute("xml:space", "preserve");
        out.writeCharacters(std::exchange(pending, {}));
        out.writeEndElement();
    };
    for (const QChar character : std::as_const(text)) {
        if (character == u'\n' || character == u'\t') {
            flush();
            out.writeEmptyElement(character == u'\n' ? "w:br" : "w:tab");
        } else if (character >= u' ' && character.unicode() < 0xFFFE) { // XML cannot hold the others.
            pending += character;
        }
    }
    flush();
}

// A copy of `xml` with new texts in its runs. Prefixes are kept as they are, since attributes name them.
QByteArray with_runs(const QByteArray& xml, QStringList runs) {
    QByteArray copy;
    QXmlStreamWriter out(&copy);
    out.writeStartDocument("1.0", true);
    QXmlStreamReader in(xml);
    in.setNamespaceProcessing(false);
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.qualifiedName() == u"w:t") {
            in.skipCurrentElement();
            write_run_text(out, runs.takeFirst());
        } else if (in.isStartElement()) {
            out.writeStartElement(in.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : in.attributes())
                out.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        } else if (in.isEndElement()) {
            out.writeEndElement();
        } else if (in.isCharacters()) {
            out.writeCharacters(in.text().toString());
        }
    }
    return copy;
}

} // namespace

QString mark_text(const QString& name, const Value& value) {
    if (value.is_null())
        return mark_text_as_shown(name, std::nullopt);
    return mark_text_as_shown(name, format(value, value.type() == Type::datetime ? u"yyyy-mm-dd" : u""));
}

QString mark_text_as_shown(const QString& name, const std::optional<QString>& shown) {
    const QString text = shown.value_or(" × ");
    const QString margin(std::max(gbk_width(name) + 1 - gbk_width(text), 0) / 2, u' ');
    return margin + text + margin;
}

QByteArray fill_document(const QByteArray& document, const Marks& marks) {
    QHash<QString, QString> texts;
    for (const auto& [name, text] : marks)
        texts.insert(name.toLower(), text);
    Archive archive = open_document(document);
    Count count;
    for (const QString& path : worded_paths(archive)) {
        QByteArray& xml = archive[path];
        xml = with_runs(xml, filled_runs(read_words(xml, count), texts));
    }
    return pack_zip(archive);
}

QString document_text(const QByteArray& document) {
    const Archive archive = open_document(document);
    Count count;
    QString text;
    for (const QString& path : worded_paths(archive))
        text += read_words(archive.at(path), count).text;
    return text;
}
