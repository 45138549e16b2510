#pragma once

#include <QMdiArea>

// Pages on tabs, each taking the whole room: the first for a home panel, which cannot be closed, then one for each
// sheet.
class SheetPages final : public QMdiArea {
public:
    SheetPages();

    // Adds a page for `content` and brings it to the front.
    QMdiSubWindow* add_page(QWidget* content, const QString& title, const QIcon& picture);
    QMdiSubWindow* add_home(QWidget* content, const QString& title, const QIcon& picture);

private:
    void fill_front();
};
