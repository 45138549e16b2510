#include "platform/files/ini_file.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/files/file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file as it was read, so that it is written back in its own encoding and line ending, and each line that it keeps
// stays byte for byte. A file without a byte-order mark is UTF-8 where its bytes are, as those of plain ASCII and of
// a new file are, and GBK otherwise; what GBK lacks is written in GB18030, its superset.
class Lines {
public:
    // The file at `path`, or a new one where there is none.
    explicit Lines(const QString& path, bool read = true) : path_(path) {
        QFile file(path);
        const QByteArray bytes = read && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Editors on Windows mark UTF-8 and UTF-16 ("Unicode") in the first bytes; those elsewhere save UTF-8 plainly.
        if (const auto marked = QStringConverter::encodingForData(bytes)) {
            encoding_ = *marked;
            mark_ = encoded(QString(QChar::ByteOrderMark));
        } else if (is_valid_utf8(bytes)) {
            encoding_ = QStringConverter::Utf8;
        }
        const QByteArray newline = encoded("\n");
        for (qsizetype start = mark_.size(); start < bytes.size();) {
            qsizetype end = start;
            while (end < bytes.size() && !QByteArrayView(bytes).sliced(end).startsWith(newline))
                end += newline.size();
            const qsizetype next = std::min(end + newline.size(), bytes.size());
            raw_ << bytes.sliced(start, next - start);
            start = next;
        }
        if (const auto ended = std::ranges::find_if(raw_, [this](const QByteArray& line) { return is_ended(line); });
            ended != raw_.end())
            ending_ = ended->endsWith(encoded("\r\n")) ? "\r\n" : "\n";
    }

    qsizetype size() const { return raw_.size(); }
    QString operator[](qsizetype i) const { return decoded(raw_[i]).trimmed(); }

    void replace(qsizetype i, const QString& text) {
        QByteArrayView kept = raw_[i];
        // A line cut off inside a character has no ending.
        if (kept.size() % unit() == 0)
            while (kept.endsWith(encoded("\n")) || kept.endsWith(encoded("\r")))
                kept.chop(unit());
        raw_[i] = encoded(text) + raw_[i].sliced(kept.size());
    }
    void insert(qsizetype i, const QString& text) {
        if (i > 0 && !is_ended(raw_[i - 1])) {
            // What is left of a character cut off at the end of the file is no character at all, and would read as
            // one once a line follows it: the line keeps the text that it reads as.
            QByteArray& last = raw_[i - 1];
            const QString read = decoded(last).trimmed();
            const QByteArray ending = encoded(ending_);
            qsizetype cut = last.size() % unit();
            for (qsizetype more = cut; more < 4 && more <= last.size(); more += unit())
                if (decoded(last.chopped(more) + ending).trimmed() == read) {
                    cut = more;
                    break;
                }
            last.chop(cut);
            last += ending;
        }
        raw_.insert(i, encoded(text + ending_));
    }

    void write() const {
        QByteArray bytes = mark_ + raw_.join();
        // GBK that an edit has left valid UTF-8 would be read as UTF-8 next time, and so it is written in UTF-8.
        if (!encoding_ && is_valid_utf8(bytes)) {
            QString text;
            for (const QByteArray& line : raw_)
                text += decoded(line);
            bytes = text.toUtf8();
        }
        write_atomically(path_, bytes);
    }

private:
    QString decoded(const QByteArray& line) const {
        return encoding_ ? QString(QStringDecoder(*encoding_)(line)) : from_gb18030_or_gbk(line);
    }
    QByteArray encoded(const QString& text) const {
        return encoding_ ? QByteArray(QStringEncoder(*encoding_)(text)) : to_gb18030(text);
    }
    // The bytes of the least character.
    qsizetype unit() const { return encoded("\n").size(); }
    // By a newline of its own, not by bytes of one that a line cut off inside a character ends with.
    bool is_ended(QByteArrayView line) const { return line.size() % unit() == 0 && line.endsWith(encoded("\n")); }

    QString path_;
    // GBK where there is none.
    std::optional<QStringConverter::Encoding> encoding_;
    QByteArray mark_;
    QByteArrayList raw_;
#ifdef Q_OS_WIN
    QString ending_ = "\r\n";
#else
    QString ending_ = "\n";
#endif
};

// The line of a key, and the last line of its section; -1 for what is missing.
struct Place {
    qsizetype key = -1, section_end = -1;
};

Place find(const Lines& lines, const QString& section, const QString& key) {
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size() && place.key < 0; ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith('['))
            inside = same(line, '[' + section + ']');
        if (!inside || line.isEmpty())
            continue;
        place.section_end = i;
        if (line.contains('=') && same(line.section('=', 0, 0).trimmed(), key))
            place.key = i;
    }
    return place;
}

} // namespace

QString ini_value(const QString& path, const QString& section, const QString& key) {
    const Lines lines(path);
    const qsizetype line = find(lines, section, key).key;
    return line < 0 ? QString() : lines[line].section('=', 1).trimmed();
}

void write_ini_values(const QString& path, const std::vector<IniSetting>& settings) {
    Lines lines(path);
    // A file that is there but cannot be read must not be replaced by this one line.
    if (QFile file(path); file.exists() && !file.open(QIODevice::ReadOnly))
        throw Refusal("无法读取配置文件 " + QDir::toNativeSeparators(path) + "，请检查它是否正被其他程序使用。");
    bool changed = false;
    for (const auto& [section, key, value] : settings) {
        const QString line = QString(key + '=' + value).replace('\n', ' ').replace('\r', ' ');
        const Place place = find(lines, section, key);
        if (place.key >= 0 && lines[place.key].section('=', 1).trimmed() == line.section('=', 1).trimmed())
            continue;
        changed = true;
        if (place.key >= 0) {
            lines.replace(place.key, line);
        } else if (place.section_end >= 0) {
            lines.insert(place.section_end + 1, line);
        } else {
            for (const QString& added : {QString(), '[' + section + ']', line})
                lines.insert(lines.size(), added);
        }
    }
    if (changed)
        lines.write();
}

void write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value) {
    write_ini_values(path, {{section, key, value}});
}

void write_new_ini_file(const QString& path, const QString& text) {
    Lines lines(path, false);
    for (const QString& line : text.split('\n'))
        lines.insert(lines.size(), line);
    lines.write();
}
