#include "framework/question.h"

bool settle_unsaved(const SaveQuestion& question, const std::function<bool()>& save,
                    const std::function<void()>& drop) {
    if (question.saves_unasked) {
        if (save())
            return true;
        if (!confirm(question.text, question.preset, question.title))
            return false;
        drop();
        return true;
    }
    // Where it may not be called off, Esc still leaves the operator with his edits: it is never a No.
    const Answer answer = question.can_cancel ? ask(question.text, question.title)
                                              : ask_yes_no(question.text, question.preset, question.title);
    if (answer == Answer::cancel)
        return false;
    if (answer == Answer::no) {
        drop();
        return true;
    }
    if (save())
        return !question.stays_after_saving;
    if (question.failed.isEmpty() || question.stays_after_saving)
        return false;
    if (question.failed_on_status_line)
        set_status(question.failed);
    else
        message(question.failed, question.title);
    return false;
}
