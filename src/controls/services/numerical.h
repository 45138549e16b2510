#pragma once

#include <QString>
#include <concepts>
#include <cstdint>

#include "platform/core/error.h"

// Bit operations on 16- and 32-bit numbers. Bits count from 1, the least significant, which also comes first in a text.
class n_cst_numerical {
public:
    static QString of_binary(std::int32_t number) {
        QString digits;
        for (unsigned bit = 1; bit <= 32; ++bit)
            digits += of_getbit(number, bit) ? '1' : '0';
        return digits;
    }

    // A short text is extended with its last digit, which is its sign.
    static std::int32_t of_decimal(const QString& digits) {
        std::uint32_t sum = 0;
        for (qsizetype place = 0; place < 32 && !digits.isEmpty(); ++place)
            sum += std::uint32_t(std::max(0, digits[std::min(place, digits.size() - 1)].digitValue())) << place;
        return std::int32_t(sum);
    }

    static bool of_getbit(std::int32_t number, unsigned bit) { return number & only(bit); }

    template <std::signed_integral Whole>
    static Whole of_setbit(Whole number, unsigned bit) {
        return Whole(number | only(bit));
    }
    template <std::signed_integral Whole>
    static Whole of_clearbit(Whole number, unsigned bit) {
        return Whole(number & ~only(bit));
    }
    template <std::signed_integral Whole>
    static Whole of_flipbit(Whole number, unsigned bit) {
        return Whole(number ^ only(bit));
    }
    template <std::signed_integral Whole>
    static Whole of_bitwiseand(Whole a, Whole b) {
        return Whole(a & b);
    }
    template <std::signed_integral Whole>
    static Whole of_bitwiseor(Whole a, Whole b) {
        return Whole(a | b);
    }
    template <std::signed_integral Whole>
    static Whole of_bitwisexor(Whole a, Whole b) {
        return Whole(a ^ b);
    }
    template <std::signed_integral Whole>
    static Whole of_bitwisenot(Whole number) {
        return Whole(~number);
    }

private:
    static std::int32_t only(unsigned bit) {
        if (bit < 1 || bit > 32)
            throw Error(QString("There is no bit %1").arg(bit));
        return std::int32_t(1u << (bit - 1));
    }
};
