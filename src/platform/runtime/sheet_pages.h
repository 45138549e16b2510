#pragma once

#include <QMdiArea>
#include <QPointer>

// Pages on tabs, each taking the whole room: the first for a home panel, which cannot be closed, then one for each
// sheet. A page that comes to the front takes back the control that had the keyboard as it went behind.
class SheetPages final : public QMdiArea {
public:
    SheetPages();

    // Adds a page for `content` and brings it to the front.
    QMdiSubWindow* add_page(QWidget* content, const QString& title, const QIcon& picture);
    QMdiSubWindow* add_home(QWidget* content, const QString& title, const QIcon& picture);

private:
    void follow_front(QMdiSubWindow* page);
    void fill_front();

    QPointer<QMdiSubWindow> front_;
};
