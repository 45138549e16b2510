#pragma once

class QCheckBox;
class uo_xp_editmask;

// Shows whether the logged-in operator is reminded at login, and how many days ahead, and stores each change at once.
// One that cannot be stored is reported and taken back.
void keep_reminder_settings(QCheckBox* at_login, uo_xp_editmask* days_ahead);
