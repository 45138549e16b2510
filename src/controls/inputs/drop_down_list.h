#pragma once

#include <QComboBox>
#include <functional>
#include <optional>

// The flat drop-down list. Its items stay in the order in which they were added, and count from 0 as in any QComboBox.
//
//     new uo_xpddlb({"按日", "按月", "按年"}, uo_xpddlb::pick_only)
class uo_xpddlb : public QComboBox {
public:
    enum Entry { allowedit, pick_only };

    // The first item, if any, starts as the chosen one.
    explicit uo_xpddlb(const QStringList& items = {}, Entry entry = allowedit, QWidget* parent = nullptr);

    void set_entry(Entry entry);
    // What it shows, whether picked or typed.
    QString text() const { return currentText(); }

    // As wide as its widest item, though never narrower than five lines nor wider than sixteen.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

    // The operator picked an item. Not called when the program changes the choice.
    std::function<void()> selectionchanged;

protected:
    void paintEvent(QPaintEvent*) override;
    // With nothing picked, or the blank item, the first ↓ of the open list marks the first item and ↑ the last, as
    // from a pick the keys go on from it. Qt would mark an item unseen and go on from there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What QComboBox's own hint would say when it adjusts to its contents. That policy makes the popup list at once,
    // and the list costs more than the rest of the control, though only an opened one needs it.
    int contents_width() const;
    int measure_contents() const;
    // Whether the list is open, asked without making it.
    bool list_open() const;
    void paint_drop_button(QPainter& painter, const QRect& area) const;

    bool rows_styled_ = false;
    // The list was opened with nothing picked, and no key has moved in it yet.
    bool opened_on_nothing_ = false;
    // Layouts ask for the size many times over; the items forget it when they change.
    struct Measured {
        QFont font;
        const QStyle* style;
        bool editable;
        QSize icons;
        QString placeholder;
        int least;
        int width;
    };
    mutable std::optional<Measured> measured_;
};

// The same list with pictures: addItem(icon("add.ico"), text).
using uo_xpddplb = uo_xpddlb;
