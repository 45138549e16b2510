// The rules for outgoing GBK text: how it is cut into short messages, and what it must not contain.
#pragma once

#include "smsclient/messages.h"

#include <mutex>

namespace smsclient {

// Pieces of 160 bytes or, if the text has any double-byte character, of 70 characters. An empty text has none.
std::vector<std::string_view> segments_of(std::string_view text);

// The first hundred words of the gateway's latest list; shared between threads.
class BannedWordTable {
public:
    void replace(std::vector<BannedWord> words);
    bool ContainsBannedWord(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<BannedWord> words_;
};

} // namespace smsclient
