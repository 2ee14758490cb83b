#include "engine/crypto/md5.h"

#include <openssl/evp.h>

#include "engine/core/failure.h"

namespace plume {

Md5Digest Md5(ByteView bytes) {
    Md5Digest digest{};
    unsigned int length = 0;
    const int done =
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    Expect(done == 1 && length == digest.size(), "the digest library can make an MD5 digest");
    return digest;
}

std::string Md5Hex(std::string_view text) {
    return ToHex(Md5(AsBytes(text)));
}

}  // namespace plume
