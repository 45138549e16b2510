#pragma once

#include <QMenu>

class u_toolbutton;
class wroot_sheet;

// The record operations of one sheet, which the frame shows while that sheet is in front. Each item sends its sheet
// an event, and is off while the toolbar button for that event is.
class m_work final : public QMenu {
public:
    explicit m_work(wroot_sheet* sheet);

    // The items that have a picture, for a toolbar.
    QList<QAction*> pictured_items() const;
    // From now on an operation also needs its tagged right (see tagged_rights.h) in the sheet's module.
    void f_power_set();
    // The operation that sends `event` needs a tagged right that the operator lacks.
    bool denies(const QString& event) const { return denied_events_.contains(event); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Operation;
    void add(QMenu* menu, const Operation& operation);
    bool allows(const QString& event) const;
    // Enabled as allows() says; a greyed item bears no key, which a disabled shortcut would still take from the field
    // that has the cursor.
    void offer(QAction* item);
    void enable_items();
    void follow(const u_toolbutton& button);
    void send(const QString& event);

    wroot_sheet* const sheet_;
    QList<QAction*> items_;
    QStringList denied_events_;
};
