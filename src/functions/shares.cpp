#include "functions/shares.h"

#include <algorithm>
#include <numeric>

std::vector<Decimal> shares_of(const Decimal& amount, std::span<const Decimal> percents) {
    const Decimal hundred = 100, cent = 0.01_d;
    std::vector<Decimal> parts, lost;
    Decimal together, given;
    for (const Decimal& percent : percents) {
        const Decimal exact = amount * percent / hundred;
        parts.push_back(exact.truncate(2));
        lost.push_back((exact - parts.back()).abs());
        together += percent;
        given += parts.back();
    }
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return lost[a] > lost[b]; });
    const Decimal step = amount < 0 ? -cent : cent;
    Decimal missing = (amount * together / hundred).round(2) - given;
    for (std::size_t at = 0; at < order.size() && !missing.is_zero(); ++at) {
        parts[order[at]] += step;
        missing -= step;
    }
    return parts;
}
