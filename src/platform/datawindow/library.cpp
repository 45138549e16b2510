#include "platform/core/error.h"
#include "platform/datawindow/yaml_format.h"

#include <QDirIterator>
#include <QScopeGuard>

// The definitions among the program's resources. Starting up only scans the files for their names.

namespace {

QByteArray contents_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("无法读取 %1。").arg(path));
    return file.readAll();
}

// A key that starts with "_" only holds anchors.
std::map<QString, QString> scan_resources() {
    std::map<QString, QString> files;
    for (QDirIterator resources(":/", {"*.yaml"}, QDir::Files, QDirIterator::Subdirectories); resources.hasNext();) {
        const QString path = resources.next();
        for (const QByteArray& line : contents_of(path).split('\n')) {
            if (line.isEmpty() || !std::isalpha(static_cast<unsigned char>(line[0])) || !line.contains(':'))
                continue;
            const auto [entry, is_new] = files.emplace(QString::fromUtf8(line.left(line.indexOf(':'))), path);
            if (!is_new)
                throw Error(QString("数据窗口 %1 重复定义：%2 和 %3。").arg(entry->first, entry->second, path));
        }
    }
    return files;
}

const std::map<QString, QString>& files_by_name() {
    static const auto files = scan_resources();
    return files;
}

const yaml::Node& document(const QString& path) {
    static std::map<QString, yaml::Node> documents;
    if (const auto found = documents.find(path); found != documents.end())
        return found->second;
    try {
        return documents.emplace(path, load_yaml(contents_of(path), YamlSource::program)).first->second;
    } catch (const Error& error) {
        throw Error(path + "：" + error.text());
    }
}

} // namespace

const Definition& definition(const QString& name) {
    static std::map<QString, Definition> read;
    static std::set<QString> being_read;
    if (const auto found = read.find(name); found != read.end())
        return found->second;
    if (!has_definition(name))
        throw Error(QString("没有名为 %1 的数据窗口。").arg(name));
    if (!being_read.insert(name).second)
        throw Error(QString("数据窗口 %1 继承了自己。").arg(name));
    const auto done = qScopeGuard([&] { being_read.erase(name); });
    const yaml::Node& file = document(files_by_name().at(name));
    return read.emplace(name, read_definition(name, file[name.toStdString()])).first->second;
}

bool has_definition(const QString& name) {
    return files_by_name().contains(name);
}

QStringList definition_names() {
    QStringList names;
    for (const auto& [name, file] : files_by_name())
        names << name;
    return names;
}
