/*
 * Serves the stored bytes as text or as an array, and frees them when the asset drops its
 * references.
 */
#include "platform/engine/assets/text_asset.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

void TextAsset::Reflect(MemberTable& members) {
  members.Copied<&TextAsset::contents_>();
}

String TextAsset::text() const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  RequireAlive();
  return contents().substr(contents_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

Array<uint8_t> TextAsset::bytes() const {
  RequireAlive();
  const auto bytes = Array<uint8_t>::OfLength(std::ssize(contents_));
  std::copy(contents_.begin(), contents_.end(), bytes.span().begin());
  return bytes;
}

String TextAsset::ToString() const {
  // `text()` requires a live asset, so a destroyed one falls back to the base class.
  return isDestroyed() ? Super::ToString() : text();
}

void TextAsset::DropReferences() {
  // Swapping with an empty string gives the memory back, which `clear()` need not do.
  std::string().swap(contents_);
  Super::DropReferences();
}

}  // namespace kr
