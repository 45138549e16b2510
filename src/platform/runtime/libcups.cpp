#include "platform/runtime/libcups.h"

const Libcups* cups() {
    static const Libcups* const loaded = []() -> const Libcups* {
        try {
            return new Libcups;
        } catch (const Refusal&) {
            return nullptr;
        }
    }();
    return loaded;
}
