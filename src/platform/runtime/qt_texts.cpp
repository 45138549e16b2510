#include "platform/runtime/qt_texts.h"

#include <QApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace {

struct Text {
    const char *context, *source, *chinese;
};

// Seen in the file and print dialogs of the Qt that Debian ships, whose catalogue leaves them in English.
constexpr Text missing[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", "未知"},
    {"QAbstractFileIconProvider", "%1 File", "%1 文件"},
    {"QPrintSettingsOutput", "Duplex Printing", "双面打印"},
    {"QPrintSettingsOutput", "None", "无"},
    {"QPrintSettingsOutput", "Long side", "长边"},
    {"QPrintSettingsOutput", "Short side", "短边"},
    {"QPrintSettingsOutput", "Page Set", "页面"},
    {"QPrintSettingsOutput", "All Pages", "所有页"},
    {"QPrintSettingsOutput", "Odd Pages", "奇数页"},
    {"QPrintSettingsOutput", "Even Pages", "偶数页"},
};

class MissingTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override {
        for (const Text& text : missing)
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0)
                return QString::fromUtf8(text.chinese);
        return {};
    }
};

class FileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == 3)
            return files->lastModified(file).toString("yyyy-MM-dd hh:mm");
        return files->isDir(file)
                   ? QString()
                   : QLocale().formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
    }
};

} // namespace

void supply_missing_qt_texts() {
    static QPointer<MissingTexts> installed;
    if (!installed)
        QApplication::installTranslator(installed = new MissingTexts(qApp));
}

QAbstractProxyModel* chinese_file_details(QObject* parent) {
    return new FileDetails(parent);
}
