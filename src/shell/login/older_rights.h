#pragma once

#include <QString>

class QMenu;

// The oldest scheme of rights, in czqxb, which switches items off instead of hiding them. The frame does not use it.

// Each item that carries a module's id is on just if `userid`, or a group that he is a member of, holds that id.
void wf_setmenuenable(const QMenu& menu, const QString& userid);
// Every item is on.
void wf_setmenuenable_for_sys(const QMenu& menu);
