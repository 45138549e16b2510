#pragma once

#include "database/codes.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

using testing::ElementsAre;
using testing::IsEmpty;

// A newly set-up office, in which the super user sits at a desk.
class Office : public DatabaseTest {
protected:
    Office();

    // Adds an operator who holds just these rights, and returns his code.
    QString add_operator(const QString& number, const QString& name, const QStringList& rights = {});
    // Puts that operator at the desk, as the login would.
    void sit_down(const QString& operator_code);

    // Starts the real program on this office, up to its logo window.
    void start_program();
    // The same on a database with nothing in it, up to the super user's set-up.
    void start_program_afresh();
    // Through the real windows, from the logo or from the frame; then `desk.menu` works. Every operator that the
    // fixture adds has the empty password.
    void log_in(const QString& number = super_user_number, const QString& password = {});

    // The menus of the frame's bar that the operator at the desk sees.
    QStringList menus() const;
    // On 功能权限 of 用户权限: grants or revokes a module, or shows or hides what lies below it.
    void tick_right(const QString& module);
    void unfold_right(const QString& module);

private:
    // It outlives the desk, which may still be waiting in its start-up.
    std::shared_ptr<class n_pfc_appsrv> program_;

protected:
    Desk desk;
};
