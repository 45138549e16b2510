#pragma once

#include "smsclient/bytes.h"

#include <array>
#include <optional>

namespace smsclient {

// The cipher in which the gateway expects the login password. It has the tables of DES (FIPS 46-3), but no DES library
// can stand in for it: bits count from the low end of each byte, S-box outputs enter low bit first, and the halves are
// not exchanged after the last round.
class PasswordCipher {
public:
    // A key of up to 8 bytes is filled up with zeros; a longer one selects two-key EDE over its first 16.
    explicit PasswordCipher(ByteView key);

    // Upper-case hexadecimal of the text, filled up with zeros to whole blocks, each enciphered on its own.
    std::string EncryptToHex(ByteView text) const;

    // The text up to its first NUL. Whatever is no hexadecimal digit counts as 0.
    Bytes DecryptFromHex(std::string_view hex) const;

private:
    using Subkeys = std::array<uint64_t, 16>;

    Bytes Process(ByteView input, bool decipher) const;

    Subkeys first_;
    std::optional<Subkeys> second_;
};

} // namespace smsclient
