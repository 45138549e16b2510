#include "smsclient/text.h"

#include <algorithm>

namespace smsclient {
namespace {

// Every GBK character is one UTF-16 unit in the short message, so counting needs no conversion.
size_t first_character_size(std::string_view text) {
    const uint8_t lead = u8_at(text, 0);
    return lead >= 0x81 && lead <= 0xFE && text.size() > 1 ? 2 : 1;
}

std::vector<std::string_view> split(std::string_view text, size_t characters_each) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        size_t size = 0;
        for (size_t n = 0; n < characters_each && size < text.size(); ++n)
            size += first_character_size(text.substr(size));
        pieces.push_back(text.substr(0, size));
        text.remove_prefix(size);
    }
    return pieces;
}

std::vector<std::string_view> characters_of(std::string_view text) {
    return split(text, 1);
}

bool IsWideText(std::string_view text) {
    return characters_of(text).size() != text.size();
}

} // namespace

std::vector<std::string_view> segments_of(std::string_view text) {
    return split(text, IsWideText(text) ? 70 : 160);
}

void BannedWordTable::replace(std::vector<BannedWord> words) {
    constexpr size_t capacity = 100;
    words.resize(std::min(words.size(), capacity));
    std::erase_if(words, [](const BannedWord& banned) { return banned.word.empty(); });
    const std::lock_guard lock(mutex_);
    words_ = std::move(words);
}

bool BannedWordTable::ContainsBannedWord(std::string_view text) const {
    // Bytes are compared, so a word is also found across the border of two double-byte characters.
    const auto occurs = [&](std::string_view part) { return text.find(part) != text.npos; };
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(words_, [&](const BannedWord& banned) {
        return banned.whole ? occurs(banned.word) : std::ranges::all_of(characters_of(banned.word), occurs);
    });
}

} // namespace smsclient
