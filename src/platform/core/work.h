#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// Work that the program does in proportion to what it is given, counted where it is done, so that a test can tell that
// the work grows with the input as it should: the clock cannot, on a busy machine or under the sanitizers, and the
// times themselves are the benchmark's (docs/speed.md). Each only counts up; what some work did is the difference.
namespace work {

class Counter {
public:
    void add(std::int64_t done) { count_.fetch_add(done, std::memory_order_relaxed); }
    std::int64_t count() const { return count_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t> count_{0};
};

// The nodes of YAML that reading a text went through, its check of what a text from outside stands for included.
inline Counter nodes_read;
// The objects of page layouts that were placed on pages, listed, hit, or gone through to find one by its name.
inline Counter objects_handled;
// The fields that the stores computed for a row.
inline Counter fields_computed;
// The rows that the stores' searches tested.
inline Counter rows_searched;
// The names of categories and series that graphs looked up to place their rows.
inline Counter graph_names_placed;

// How much `counter` went up while `work` ran.
inline std::int64_t done_by(const Counter& counter, const std::function<void()>& work) {
    const std::int64_t before = counter.count();
    work();
    return counter.count() - before;
}

} // namespace work
