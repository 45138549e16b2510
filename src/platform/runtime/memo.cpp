#include "platform/runtime/memo.h"

#include <QCoreApplication>

#include <vector>

namespace {

// What is emptied as the application goes, by whom.
struct Emptying {
    const void* owner;
    std::function<void()> empty;
};

std::vector<Emptying>& emptyings() {
    static std::vector<Emptying> all;
    return all;
}

} // namespace

void kept::detail::empty_at_exit(const void* owner, std::function<void()> empty) {
    [[maybe_unused]] static const bool once = [] {
        qAddPostRoutine([] {
            for (const Emptying& emptying : emptyings())
                emptying.empty();
        });
        return true;
    }();
    emptyings().push_back({owner, std::move(empty)});
}

void kept::detail::forget_owner(const void* owner) {
    std::erase_if(emptyings(), [owner](const Emptying& emptying) { return emptying.owner == owner; });
}
