#pragma once

#include "controls/inputs/edits.h"
#include "framework/sheet.h"

#include <QKeyEvent>

// A dialog of a few fields, passwords among them, that is worked with the Enter key.
class PasswordDialog : public wroot_response {
protected:
    using wroot_response::wroot_response;

    static uo_xp_textbox* text_field(const QString& name, int length) {
        auto* field = named(name, new uo_xp_textbox);
        field->setMaxLength(length);
        field->of_autoselect(true);
        return field;
    }

    static uo_xp_textbox* password_field(const QString& name, int length) {
        uo_xp_textbox* field = text_field(name, length);
        field->of_password(true);
        field->of_uppercase(true);
        return field;
    }

    // Enter in that field runs `action` instead of moving on.
    void on_enter(QWidget* field, std::function<void()> action) { on_enter_[field] = std::move(action); }

    // Unless `condition` holds: says why, puts the cursor back into `field` and ends the action.
    static void insist(bool condition, QLineEdit* field, const QString& complaint, const QString& title = gs_ts) {
        if (condition)
            return;
        field->setFocus();
        field->selectAll();
        message(complaint, title);
        throw Refusal();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const auto action = on_enter_.find(focusWidget());
        if (action != on_enter_.end() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            guarded(action->second);
        else
            wroot_response::keyPressEvent(event);
    }

private:
    std::map<QWidget*, std::function<void()>> on_enter_;
};
