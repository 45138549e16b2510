#pragma once

#include "controls/inputs/edits.h"

// The day on which money moves. What is no date empties the box, and is then refused: falling back to the former date,
// as other date boxes do, would book the money on a day that the cashier did not mean.
class PaymentDayBox final : public uo_xp_editdatemask {
    std::optional<QString> tidied(const QString& typed) const override {
        return uo_xp_editdatemask::tidied(typed).value_or("");
    }
};
