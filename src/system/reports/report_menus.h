#pragma once

#include <QMenuBar>

class Window;

// The menu bar that a report window can carry. Its items raise events on that window: ue_retrieve, ue_query, ue_zdxz,
// ue_save, ue_title, ue_dc, ue_dyyl, ue_dysz and ue_dy. A toolbar gets their buttons with of_readfrommenu.
class m_print : public QMenuBar {
public:
    explicit m_print(Window* carrier) : m_print(carrier, true) {}

    // By its name. 数据检索 (m_js), 报表选择 (m_bbxz) and its twelve slots (m_a to m_l) are hidden until the window
    // shows them.
    QAction* item(const QString& name) const;
    // The text of the slot that last raised ue_bbxz.
    const QString& chosen_report() const { return chosen_report_; }

protected:
    m_print(Window* carrier, bool with_data_items);

private:
    struct Item;
    QMenu* add_menu(const QString& name, const QString& text);
    QAction* add(QMenu* menu, const Item& item);

    Window* const carrier_;
    QString chosen_report_;
};

// The same for laying a report out: without retrieving, querying, exporting and printing.
class m_setdw final : public m_print {
public:
    explicit m_setdw(Window* carrier) : m_print(carrier, false) {}
};
