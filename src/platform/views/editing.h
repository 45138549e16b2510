#pragma once

#include "platform/views/editors/editor.h"
#include "platform/views/presentation.h"

#include <QPointer>

// What the grid and the form have in common: how a value gets from an editor into its cell, the keys that move on, and
// catching up with the store once for many changes.
class EditingPresentation : public Presentation {
public:
    using Presentation::Presentation;

    void changed(Change change, int row) override;
    void mode_changed() override { fall_behind(); }
    bool accept_text() override;
    bool has_pending_text() const override;
    void drop_pending_text() override;
    void end_composition() override;

protected:
    // Brings the widgets up to date, if they are behind. Whatever looks at them calls it first.
    void catch_up() const;
    void fall_behind();
    virtual void refresh() = 0;

    Editor* add_editor(const ColumnDef& column, bool in_grid, QWidget* parent);
    const std::vector<Editor*>& editors() const { return editors_; }
    // The one that the cursor is in, or was last in.
    Editor* active() const { return active_; }
    void activate(Editor* editor);
    // Puts the active editor away, handing its focus to `after`.
    void close_editor(QWidget& after);
    // Enters a value as the operator's; false when it is refused.
    bool land(DataRow row, const QString& column, const std::function<Value()>& value);

    // Enter or Tab: accepts the text and, unless a handler has placed the cursor, steps on.
    void move_on(bool forward, bool by_tab = false);
    virtual void step(bool forward) = 0;
    // Where Tab goes, when it stops at more than Enter does.
    virtual void tab(bool forward) { step(forward); }
    // Hands the focus to the host's neighbour; false if it has none. Enter passes by a neighbour whose property
    // `passed_by_enter` is set, as it passes by a form's buttons.
    bool leave(bool forward, bool by_tab = true);
    // Whether the focus that comes in now was sent on by Tab, rather than by Enter.
    static bool sent_by_tab() { return sent_by_tab_; }
    // Tells the handlers when the cursor has come to another column.
    void note_cursor(const QString& column);
    // `columns` in the order that Tab visits them.
    QStringList in_tab_order(QStringList columns) const;

    // A press that the view itself took, and that put `editor` where the pointer is: the first click of what may be a
    // double or a triple click in it.
    void count_click(const Editor& editor, const QMouseEvent& press);

    // A key in an editor that is not Enter, Tab or Esc; true if it is dealt with.
    virtual bool editor_key(QKeyEvent& key) = 0;
    // The focus has gone elsewhere, and the text was accepted.
    virtual void editor_left(Editor& editor) = 0;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CatchingUp;
    Editor* pending_editor() const;
    bool accept(Editor& editor);
    bool key_pressed(Editor& editor, QKeyEvent& key);
    // The focus is leaving; false when the editor has taken it back.
    bool let_go(Editor& editor, Qt::FocusReason reason);
    // Whether a press in an editor has been sent on as the click that it is in its run; true if it has.
    bool counted(QObject* watched, Editor& editor, const QMouseEvent& press);

    std::vector<Editor*> editors_;
    Editor* active_ = nullptr;
    QString cursor_;
    int cursor_moves_ = 0;
    bool behind_ = true;
    bool landing_ = false;
    // An input method holds text that is not final yet.
    bool composing_ = false;
    // The editor that shows it, and the text, until the input method ends it: in an editor that the cursor has left
    // too.
    Editor* composed_in_ = nullptr;
    QString composition_;
    // The text was taken as typed before the input method ended the composition, which it may still do with that text.
    bool taken_ = false;
    inline static bool sent_by_tab_ = true;
    // The last press in an editor's part, and how many came before it in a run of clicks at that spot.
    struct Clicks {
        QPointer<QObject> on;
        quint64 at = 0;
        QPointF where;
        int count = 0;
    } clicks_;
    bool recounting_ = false;
};
