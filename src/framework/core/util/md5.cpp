/*
 * Computes MD5 through an OpenSSL context that the object owns. Add may be called repeatedly, then
 * Finish once, since nothing sets the context up again.
 */
#include "framework/core/util/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/exception.h"

namespace kr {

Md5::Digest Md5::Of(std::string_view bytes) {
  Md5 md5;
  md5.Add(bytes);
  return md5.Finish();
}

std::string Md5::Text(const Digest& digest) {
  // The width of two keeps leading zeros: a byte of 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
  if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) {
    throw NotSupportedException("MD5 is not available.");
  }
}

void Md5::Add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

Md5::Digest Md5::Finish() {
  Digest digest{};
  EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
  return digest;
}

}  // namespace kr
