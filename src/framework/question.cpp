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
    const Answer answer = question.can_cancel                                       ? ask(question.text, question.title)
                          : confirm(question.text, question.preset, question.title) ? Answer::yes
                                                                                    : Answer::no;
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
