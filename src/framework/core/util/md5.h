#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace kr {

/// The MD5 digest of bytes that arrive in pieces. It names a version of a file; it proves nothing.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest Of(std::string_view bytes);
  /// 32 lower-case hexadecimal digits.
  static std::string Text(const Digest& digest);

  Md5();

  void Add(std::string_view bytes);
  Digest Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace kr
