#pragma once

#include "framework/parameters.h"
#include "platform/runtime/messages.h"

#include <functional>

// What a sheet asks before it leaves unsaved changes, and the answer that Enter gives; where it may be called off, Yes
// is the preset. Esc and the close box never drop the changes: they call the question off, even where it offers only
// Yes and No. `failed` is said when the save asked for fails, in a box or on the status line.
struct SaveQuestion {
    QString text = "有数据尚未保存，你需要保存吗？";
    Answer preset = Answer::yes;
    QString title = gs_ts;
    bool can_cancel = false;
    QString failed;
    bool failed_on_status_line = false;
    // Yes saves and keeps the operator where he is, to see what was stored.
    bool stays_after_saving = false;
    // Saves without asking, and asks `text` only when that fails: whether to go on all the same, dropping the changes.
    bool saves_unasked = false;
};

// The one question of every sheet about what waits to be saved. Yes runs `save`, which is true once nothing waits; No
// runs `drop`. False when the operator called it off, or wanted the changes saved and that failed: he stays with
// his edits. Where the save goes unasked, a Yes after its failure runs `drop`, and a No stays.
bool settle_unsaved(const SaveQuestion& question, const std::function<bool()>& save, const std::function<void()>& drop);

class QWidget;

// `way_out` leaves what is being typed, as a search that lists other records or a list whose rows are other records.
// While `unsaved` holds, a press of the mouse on it, or of its access key, asks `settle` first, before anything moves:
// the keyboard stays in the field that it is in and the panes stand as they are while the box asks. Once settled the
// press goes on as it was made; called off, it is as if it had never been made.
void settles_before_leaving_by(QWidget& way_out, std::function<bool()> unsaved, std::function<bool()> settle);
