// Not a reader: a harness that reads past the end of what it is handed, whenever that starts with "past the end", so
// that scripts/fuzz can see that a finding's stack names its functions before it trusts the harnesses' reports.
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Kept apart, so that the stack has a frame of this name above the harness's own.
[[gnu::noinline]] int read_past_the_end(const std::uint8_t* data, std::size_t size) {
    const auto copy = std::make_unique<std::uint8_t[]>(size);
    std::memcpy(copy.get(), data, size);
    return copy[size];
}

} // namespace

// Where what was read goes, so that the read is made.
volatile int last_read = 0;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr char mark[] = "past the end";
    if (size >= sizeof mark - 1 && std::memcmp(data, mark, sizeof mark - 1) == 0)
        last_read = read_past_the_end(data, size);
    return 0;
}
