// The gateway's password cipher: whatever text is enciphered comes back, up to its first NUL, and any hexadecimal text
// can be deciphered.
#include "fuzz/fuzz.h"
#include "smsclient/password_cipher.h"

using namespace smsclient;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte says how long the key is: up to 24 bytes, and so both kinds of key.
    const ByteView input(reinterpret_cast<const char*>(data + 1), size - 1);
    const ByteView key = input.substr(0, data[0] % 25);
    const ByteView text = input.substr(key.size());
    const PasswordCipher cipher(key);
    const std::string hex = cipher.EncryptToHex(text);
    fuzz::require(hex.size() % 16 == 0 && hex.size() >= text.size() * 2, "the cipher text is not of whole blocks");
    fuzz::require(cipher.DecryptFromHex(hex) == text.substr(0, text.find('\0')), "a text does not come back");
    cipher.DecryptFromHex(text);
    return 0;
}
