#include "functions/shares.h"

std::vector<Decimal> shares_of(const Decimal& amount, std::span<const Decimal> percents) {
    const Decimal hundred = 100;
    std::vector<Decimal> parts;
    if (percents.empty())
        return parts;
    Decimal together, given;
    for (const Decimal& percent : percents)
        together += percent;
    for (const Decimal& percent : percents.first(percents.size() - 1)) {
        parts.push_back((amount * percent / hundred).round(2));
        given += parts.back();
    }
    parts.push_back((amount * together / hundred).round(2) - given);
    return parts;
}
