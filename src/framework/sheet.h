#pragma once

// All that a module window is made of.
#include "controls/toolbar/toolbar.h"
#include "database/codes.h"
#include "framework/parameters.h"
#include "framework/question.h"
#include "functions/grids.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"

#include <QPointer>
#include <optional>

// Every DataWindow moves on with Enter, reports its errors, sorts and previews; these names add nothing to it.
using uo_dw = DataWindow;
using uo_datawindow = DataWindow;
using uo_dw_ins = DataWindow;

// The ancestor of every module window: its heading, its toolbar, the sheet events, and the cycle of browsing, editing
// and saving. An event runs only with the right that its toolbar button needs, whoever sends it.
class wroot_sheet : public Window {
public:
    explicit wroot_sheet(WindowTraits traits);

    // Null in a window without one.
    u_toolbar* toolbar() const { return toolbar_; }
    // It holds edits that it would ask about before they went.
    bool holds_changes() const { return has_changes(); }

    // The key of the record that its save under way stores, as its views hold it when the save commits, which they no
    // longer do once a commit that went unanswered has put every store back as it was; empty where no such save is
    // under way.
    QString record_being_saved() const { return saving_record_ ? saved_record() : QString(); }
    // Its save, whose commit went unanswered, turned out to have been kept, and the operator is told so: shows the
    // window as after that save, and returns true; false where it is enough that its views are read again. `record` is
    // what record_being_saved() said as the save committed: where it names one, show_saved() shows it.
    virtual bool show_kept_save(const QString& record);

    // What is typed counts, as it does when a button is clicked: for a key or a menu, which leave the keyboard in
    // place.
    void take_typing();

    // Whether the window does something with `event` though its toolbar has no button for it. Without one, it adds,
    // edits and deletes nothing, and the 操作 menu greys those items; no button stands for a copy of the current record
    // (拷加记录) or for reading it back (取消操作), which a window does only where it says so here.
    virtual bool acts_without_button(const QString& event) const {
        Q_UNUSED(event);
        return false;
    }

protected:
    // For the members' initialisers and the constructor.
    DataWindow* grid(const QString& name, const QString& definition);
    uo_c_basebutton* button(const QString& name, const QString& text, std::function<void()> action);
    uo_c_basebutton* button(const QString& name, const QString& text, const QString& right,
                            std::function<void()> action);
    u_toolbar* add_toolbar(std::initializer_list<Tool> tools);
    // Puts `body` below the toolbar, and below the heading of a window that has a picture.
    void lay_out(const LayoutItem& body);

    // `action` for those who hold this module's right of that number; anyone else is told `refusal`.
    std::function<void()> needing(const QString& number, const QString& refusal, std::function<void()> action) const;

    using Question = SaveQuestion;
    // Names what `ue_action_save` stores. Their changes are then never dropped unasked, by the close box either.
    void edits(std::vector<DataWindow*> views, const QString& question = "有数据尚未保存，你需要保存吗？",
               Answer preset = Answer::yes);
    // The list of its records, on whose row a save leaves the record that it stored: the cursor goes there once a save
    // has locked the control that it was in.
    void lists_records(DataWindow& list) { records_ = &list; }
    // Closing asks this instead.
    void ask_on_closing(Question question) { closing_ = std::move(question); }
    // Frees those views for typing, or locks them.
    virtual void set_editing(bool on);
    // A form that a search may fill with several records: the operator goes through them, asked first about what he
    // changed, and each record that he comes to shows locked.
    void goes_through_found(DataWindow& form);
    bool is_editing() const { return editing_; }
    // Takes in what is being typed; a refused value ends the action, told in the words `refusal` where they are given.
    void accept_edits(const QString& refusal = {});
    virtual bool has_changes() const;
    virtual void discard_changes();
    // Offers to save any changes. False when the operator wanted them saved and that failed: he stays with his edits.
    // Declined, they are dropped, or kept on the screen unsaved (before printing what is stored).
    enum class Unsaved { dropped, kept };
    bool may_leave(Unsaved declined = Unsaved::dropped);
    // The same, in other words than those that edits() gave.
    bool may_leave(const Question& question, Unsaved declined = Unsaved::dropped);
    bool closequery() override { return may_leave(closing_ ? *closing_ : question_); }
    // A way out of what is being typed, as a search, the list of the records or 新增: a press on it asks first,
    // `settle` or by default the question of edits(), while the cursor stays where it is and nothing behind moves.
    void leaves_by(QWidget& way_out, std::function<bool()> settle = {});

    // However it closes, what an input method still composes counts as typed before anything is asked.
    void closeEvent(QCloseEvent* event) override;
    void end_compositions();

    // The record that a save of the window stores and then shows; empty where it shows no one record.
    virtual QString saved_record() const { return {}; }
    // Runs `save`, a save of that record, as the toolbar's 保存 is.
    void saving_record(const std::function<void()>& save);
    // Shows the record `key` as its save leaves the window: the record current in its list, the form on it, the buttons
    // as after a save. A save of the record ends with it, and so does one whose commit went unanswered and was kept.
    virtual void show_saved(const QString& key) { Q_UNUSED(key); }

    // Posted once the window shows.
    virtual void ue_postopen() {}
    virtual void ue_action_new() {}
    virtual void ue_action_newcopy() {}
    virtual void ue_action_openedit() {}
    virtual void ue_action_save() {}
    virtual void ue_action_del() {}
    virtual void ue_action_undo() {}
    virtual void ue_action_reselectrow() {}
    virtual void ue_action_refresh() {}
    virtual void ue_action_query() {}
    virtual void ue_action_print() {}
    virtual void ue_action_export() {}
    virtual void ue_action_import() {}
    virtual void ue_action_ok() {}
    virtual void ue_action_calc() {}
    virtual void ue_move_first() {}
    virtual void ue_move_prior() {}
    virtual void ue_move_next() {}
    virtual void ue_move_last() {}
    // The exit button.
    virtual void ue_action_closeedit() { close(); }
    // Opens the report catalogue at the reports of this window.
    virtual void ue_action_report();

private:
    void check_right(const QString& event) const;
    // Runs the save, and then moves the cursor on where the save ended the edit under it.
    void save_and_move_on();

    QPointer<DataWindow> records_;

    u_toolbar* toolbar_ = nullptr;
    std::vector<DataWindow*> edited_;
    Question question_;
    std::optional<Question> closing_;
    bool editing_ = false;
    bool saving_record_ = false;
};

// A modal dialog that keeps its plain title.
class wroot_response : public wroot_sheet {
public:
    explicit wroot_response(WindowTraits traits);
};
