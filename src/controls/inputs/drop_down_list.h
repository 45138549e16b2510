#pragma once

#include <QComboBox>
#include <functional>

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

    // The operator picked an item. Not called when the program changes the choice.
    std::function<void()> selectionchanged;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paint_drop_button(QPainter& painter, const QRect& area) const;
};

// The same list with pictures: addItem(icon("add.ico"), text).
using uo_xpddplb = uo_xpddlb;
