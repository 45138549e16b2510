#include "platform/runtime/help.h"

#include "platform/runtime/keys.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// By topic; module numbers sort as the menus stand.
std::map<QString, QString> help_pages() {
    std::map<QString, QString> pages;
    for (const QString& root : {QString(":/"), work_file("help")}) {
        for (QDirIterator files(root, {"*.md"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            if (files.fileInfo().dir().dirName() == "help" && file.open(QFile::ReadOnly))
                pages[files.fileInfo().completeBaseName()] = QString::fromUtf8(file.readAll());
        }
    }
    return pages;
}

struct HelpRequest {
    QStringList topics;
    QString keyword;
    // What the keys of the window that asked for help click there.
    QString keys;
};

// A page's line "{按键}" stands for the rows of the table of every command's keys.
QString with_keys(QString text) {
    return text.replace("{按键}\n", command_key_rows());
}

// A page that is read by keys as well as by the wheel: Ctrl+Home and Ctrl+End go to its top and its end, as Home and
// End do, where a text view that takes no caret would leave them to nothing.
class HelpPage final : public QTextBrowser {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() == Qt::ControlModifier &&
            (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                            : QAbstractSlider::SliderToMaximum);
            return event->accept();
        }
        QTextBrowser::keyPressEvent(event);
    }
};

// The help: its contents on the left, a page on the right.
class w_help final : public Window {
public:
    using Parameter = HelpRequest;

    explicit w_help(const HelpRequest& request) : Window({.title = "系统帮助", .modal = true, .size = {920, 620}}) {
        Split{{contents, 1}, {page, 3}}.fill(this, 8);
        page->document()->setDocumentMargin(16);
        page->setOpenLinks(false);

        QStringList topics;
        for (const auto& [topic, text] : help_pages()) {
            topics << topic;
            texts << with_keys(text);
            contents->addItem(text.section('\n', 0, 0).remove('#').trimmed());
        }
        when(contents, &QListWidget::currentRowChanged,
             [this] { page->setMarkdown(texts.value(contents->currentRow())); });
        const auto known = std::ranges::find_if(request.topics, [&](const QString& t) { return topics.contains(t); });
        const int shown = known == request.topics.end() ? 0 : int(topics.indexOf(*known));
        if (!request.keys.isEmpty())
            texts[shown] += "\n\n## 本窗口的按键\n\n| 按键 | 作用 |\n|---|---|\n" + request.keys;
        contents->setCurrentRow(shown);
        post([this, keyword = request.keyword] { go_to(keyword); });
    }

private:
    void ue_help() override {}

    void go_to(const QString& heading) {
        for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
                page->moveCursor(QTextCursor::End);
                page->setTextCursor(QTextCursor(block));
                return;
            }
        }
    }

    QListWidget* contents = named("lb_contents", new QListWidget);
    QTextBrowser* page = named("mle_page", new HelpPage);
    QStringList texts;
};

REGISTER_WINDOW(w_help);

} // namespace

void show_help(const QStringList& topics, const QString& keyword) {
    const Window* asking = window_in_front();
    open_window("w_help", HelpRequest{topics, keyword, asking ? keys_in_window(*asking) : QString()});
}
