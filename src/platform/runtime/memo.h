#pragma once

#include <QCache>

#include <functional>

// The answers kept of what has been worked out for the look while the program runs: sizes of texts, runs of colour,
// grounds and palettes, each memo within a bound of its own (docs/speed.md).
namespace kept {

namespace detail {
// Has `empty` called as the application goes, as what it holds may not outlive it; as long as `owner` lives.
void empty_at_exit(const void* owner, std::function<void()> empty);
void forget_owner(const void* owner);
} // namespace detail

// Answers kept by what they answer, at most `most` of them by their cost (1 each unless said), the least recently
// found going first once they would come to more. Emptied as the application goes, as fonts, palettes and pictures
// may not outlive it.
template <class Asked, class Answer>
class Memo {
public:
    explicit Memo(qsizetype most) : held_(most) {
        detail::empty_at_exit(this, [this] { held_.clear(); });
    }
    ~Memo() { detail::forget_owner(this); }
    Memo(const Memo&) = delete;
    Memo& operator=(const Memo&) = delete;

    // The answer kept for `asked`, which is then the most recently found; none if there is none. The answer pointed at
    // stays good only until the memo is next kept into or emptied, as either may let it go: copy what is wanted of it
    // before then.
    const Answer* find(const Asked& asked) const { return held_.object(asked); }
    // Keeps `answer` for `asked`, in place of any before it, and gives it back; one that costs more than all the
    // memo may hold is given back but not kept.
    Answer keep(const Asked& asked, Answer answer, qsizetype cost = 1) {
        if (cost > held_.maxCost())
            return answer;
        held_.insert(asked, new Answer(answer), cost);
        return answer;
    }
    qsizetype cost() const { return held_.totalCost(); }
    qsizetype size() const { return held_.size(); }
    qsizetype most() const { return held_.maxCost(); }
    void clear() { held_.clear(); }

private:
    mutable QCache<Asked, Answer> held_;
};

} // namespace kept
