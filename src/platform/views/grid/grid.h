#pragma once

#include "platform/views/editing.h"
#include "platform/views/grid/widths.h"

class QInputMethodEvent;
class QInputMethodQueryEvent;
class QScrollBar;
class TitleBand;
class TotalsBand;

// Rows as a table, for grids and reports. The store alone knows the current row and the selection; the mouse and the
// keys ask it for changes, and the table draws what came of them.
class GridPresentation final : public EditingPresentation {
public:
    explicit GridPresentation(DataWindow& host);
    ~GridPresentation() override;

    void changed(Change change, int row) override;
    void mode_changed() override;
    void focus_on(const QString& column, DataRow row) override;
    void take_focus(Qt::FocusReason reason) override;
    QString current_column() const override { return column_; }
    QWidget* editor(const QString& column) const override;
    QRect cell_rect(DataRow row, const QString& column) const override;
    QStringList cut_short() const override;

protected:
    void refresh() override;
    void step(bool forward) override;
    void tab(bool forward) override;
    bool editor_key(QKeyEvent& key) override;
    void editor_left(Editor& editor) override;

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // grid.cpp
    void connect_table();
    void fit_later();
    void sort_by(int section);
    void keep_width(int section);
    void keep_order(int from, int to);

    // cursor.cpp
    QStringList tab_columns() const;
    void advance(bool forward, bool by_tab);
    QString first_editable(bool forward = true) const;
    QString editable_in_view() const;
    bool can_edit() const;
    QString typed_column() const;
    bool takes_composition() const;
    void follow_input_method();
    void place_cursor(QString column, bool edit, bool focus = true);
    void open_editor(bool focus = true);
    void close_editor();
    void place_editor();
    void toggle();
    bool move_to(DataRow row, Qt::KeyboardModifiers modifiers);
    void mouse_pressed(const QMouseEvent& mouse, QPoint point);
    bool table_key(QKeyEvent& key);
    bool row_key(const QKeyEvent& key);
    // Ctrl+Tab or Ctrl+Shift+Tab.
    static bool tab_out_key(const QKeyEvent& key);
    bool tab_out(const QKeyEvent& key);
    friend class TabbingOut;
    bool start_typing(QEvent& event);
    // An input method's composition begun with no editor open is handed to the one that it opens, while the keyboard
    // stays with the table: moving it would make the input method give up its letters as typed.
    void compose(QInputMethodEvent& input);
    bool relay_query(QInputMethodQueryEvent& query) const;
    void end_composing();
    void copy_cell();

    QScrollBar* across_;
    GridTable* table_;
    TitleBand* title_;
    TotalsBand* totals_;
    ColumnWidths widths_;

    // What the next refresh has to read.
    bool columns_stale_ = true, lines_stale_ = true, widths_stale_ = true;
    bool fit_posted_ = false;
    DataRow revealed_;

    QString column_;
    // The editor takes a composition from the table.
    bool relaying_ = false;
    DataRow last_clicked_;
    QString last_column_;
    // Where a selection with Shift starts.
    DataRow anchor_;
    // The column that the operator last sorted by, and the store's order that came of it.
    QString sorted_, order_;
};
