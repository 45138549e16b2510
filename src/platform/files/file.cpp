#include "platform/files/file.h"

#include "platform/core/error.h"

#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>

QByteArray read_file(const QString& path, qint64 largest) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Refusal(QString("无法打开文件 %1，请检查它是否存在或正被其他程序使用。").arg(shown));
    if (file.size() > largest)
        throw Refusal(QString("文件 %1 太大，无法读取。").arg(shown));
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw Refusal(QString("读取文件 %1 时出错。").arg(shown));
    return bytes;
}

namespace {

// Why `path` could not be written, where that can be told.
QString unwritable(const QString& path, qint64 size) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return QString("文件夹 %1 只读，或没有写入的权限，无法写入文件 %2。")
            .arg(QDir::toNativeSeparators(folder.filePath()), shown);
    if (file.exists() && !file.isWritable())
        return QString("文件 %1 只读，无法写入。").arg(shown);
    if (const QStorageInfo disk(folder.filePath()); disk.isValid() && disk.bytesAvailable() < size + 4096)
        return QString("磁盘空间不足，无法写入文件 %1。").arg(shown);
    return QString("无法写入文件 %1，请检查磁盘空间，以及它是否只读或正被其他程序使用。").arg(shown);
}

} // namespace

void write_atomically(const QString& path, const QByteArray& bytes) {
    // Each step is checked: Qt puts a file whose buffered bytes could not be written in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Refusal(unwritable(path, bytes.size()));
}

QString write_temporary(const QString& name, const QByteArray& bytes) {
    static const QTemporaryDir folder;
    static int count = 0;
    const QString own_folder = folder.filePath(QString::number(++count));
    if (!folder.isValid() || !QDir().mkpath(own_folder))
        throw Refusal("无法建立临时文件夹。");
    const QString path = QDir(own_folder).filePath(safe_file_name(name));
    write_atomically(path, bytes);
    return path;
}

QString safe_file_name(const QString& text) {
    static const QRegularExpression unsafe(R"([\x00-\x1f\\/:*?"<>|]|^\.|\.$)");
    static const QRegularExpression device(R"(^(con|prn|aux|nul|com\d|lpt\d) *(\.|$))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QString name = text.trimmed().replace(unsafe, "_");
    return name.isEmpty() || device.match(name).hasMatch() ? "_" + name : name;
}
