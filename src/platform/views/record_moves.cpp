#include "platform/views/record_moves.h"

#include <algorithm>

const std::array<RecordMove, 4>& record_moves() {
    static const std::array<RecordMove, 4> moves{
        RecordMove{RecordMove::first, "m_move_first", "ue_move_first", "记录首", "移动到记录首", "VCRFirst!",
                   "移动到记录首", "Ctrl+Home", QKeySequence(Qt::ControlModifier | Qt::Key_Home)},
        RecordMove{RecordMove::prior, "m_move_prior", "ue_move_prior", "上一记录", "移动到上一记录", "VCRPrior!",
                   "上一记录", "UpArrow", QKeySequence(Qt::Key_PageUp)},
        RecordMove{RecordMove::next, "m_move_next", "ue_move_next", "下一记录", "移动到下一记录", "VCRNext!",
                   "下一记录", "DownArrow", QKeySequence(Qt::Key_PageDown)},
        RecordMove{RecordMove::last, "m_move_last", "ue_move_last", "记录尾", "移动到记录尾", "VCRLast!",
                   "移动到记录尾", "Ctrl+End", QKeySequence(Qt::ControlModifier | Qt::Key_End)}};
    return moves;
}

int RecordMove::to(int current, int count) const {
    switch (kind) {
    case first: return std::min(count, 1);
    case prior: return std::clamp(current - 1, std::min(count, 1), count);
    case next: return std::clamp(current + 1, std::min(count, 1), count);
    case last: return count;
    }
    return 0;
}
