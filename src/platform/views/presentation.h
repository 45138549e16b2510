#pragma once

#include "platform/views/datawindow.h"

// The widget that a DataWindow hosts for its style. It is replaced when the definition is.
class Presentation : public QWidget {
public:
    using Change = DataWindow::Change;
    // `beside`: a left click in a grid that is on no row, on the headings or below the rows. `enter`: Enter on the
    // current row of a list that is read only.
    enum class Click { single, twice, right, beside, enter };

    explicit Presentation(DataWindow& host) : QWidget(&host), host_(&host) {}

    // Called at once for every change of the store, perhaps thousands of times in a loop: note it, and do the work
    // when it is needed. Change::definition never comes.
    virtual void changed(Change, int /*row*/) { update(); }
    // The host's read-only state, its selection or its heading sort was set.
    virtual void mode_changed() {}
    // Asked after Change::presentation; one that cannot follow the definition any more is replaced.
    virtual bool fits_definition() const { return true; }
    // The keyboard focus was given to the host.
    virtual void take_focus(Qt::FocusReason reason) { setFocus(reason); }

    // As in DataWindow; rectangles are in this widget's coordinates.
    virtual bool accept_text() { return true; }
    virtual bool has_pending_text() const { return false; }
    virtual void drop_pending_text() {}
    virtual void end_composition() {}
    virtual void focus_on(const QString& /*column*/, DataRow) { setFocus(); }
    virtual QString current_column() const { return {}; }
    virtual QWidget* editor(const QString& /*column*/) const { return nullptr; }
    virtual QRect cell_rect(DataRow, const QString& /*column*/) const { return {}; }
    virtual QStringList cut_short() const { return {}; }

    // The host is done with it. It may be in the middle of an event, so it is deleted later.
    virtual void retire();

protected:
    // Not to be used once retired: it may be gone, or show other columns.
    DataWindow& host() const { return *host_; }
    bool retired() const { return retired_; }

    // What the host tells of a refused value in place of its reason; empty for the reason itself.
    const QString& refusal_words() const;
    // Runs the program's own code, guarded. False if it did not run to its end, or had this presentation retired.
    bool run(const std::function<void()>& action);
    // For painting and the like, where no box may open: the first failure is reported afterwards.
    void quietly(const std::function<void()>& work);

    // Moves to a row as the operator does: the typed text is accepted and the handlers are asked. Whether it is
    // current now. They may open dialogs and change anything.
    bool go_to(DataRow row);
    // The same as the program does it, which asks no leave. No row stands for the current one.
    bool put_on(DataRow row);
    // Runs the host's handlers, guarded; whether there was one.
    bool report_click(Click click, DataRow row, const QString& column);
    // Opens or closes a row of an outline; whether it changed.
    bool report_fold(DataRow row, bool open);
    void report_button(const QString& name);
    void report_edited();
    void report_focus(const QString& column);

private:
    DataWindow* host_;
    bool retired_ = false;
    bool failed_ = false;
    int running_ = 0;
};

// Each is a child of `host`.
Presentation* make_grid_presentation(DataWindow& host);
Presentation* make_form_presentation(DataWindow& host);
Presentation* make_page_presentation(DataWindow& host);
Presentation* make_crosstab_presentation(DataWindow& host);
Presentation* make_graph_presentation(DataWindow& host);
Presentation* make_preview_presentation(DataWindow& host);
