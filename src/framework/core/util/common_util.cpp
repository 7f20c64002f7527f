#include "framework/core/util/common_util.h"

#include <fmt/core.h>

#include <atomic>

#include "base/service.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// Not in a service, because the threads that report errors read it.
std::atomic<int> gMainThreadId = 0;

/// Two decimals of the number's seven significant digits, halves rounded up, as the scripts'
/// language prints a float.
std::string WithTwoDecimals(float number) {
  const std::string scientific = fmt::format("{:.6e}", number);  // d.dddddde+XX
  int64_t hundredths = Parse<int64_t>(scientific.substr(0, 1) + scientific.substr(2, 6));
  const int exponent = Parse<int>(scientific.substr(9));
  int64_t divisor = 1;
  for (int i = exponent; i < 4; ++i) divisor *= 10;
  for (int i = exponent; i > 4; --i) hundredths *= 10;
  hundredths = (hundredths + divisor / 2) / divisor;
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

int VersionNumber(int major, int minor, int patch) {
  return major * 10000 + minor * 100 + patch;
}

}  // namespace

CommonUtil::Fields& CommonUtil::fields() {
  return Service<Fields>();
}

int CommonUtil::mainThreadId() {
  return gMainThreadId;
}

void CommonUtil::setMainThreadId(int id) {
  gMainThreadId = id;
}

String CommonUtil::GetRomanNumber(int number) {
  static constexpr std::pair<int, std::string_view> kSymbols[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string roman;
  for (const auto& [value, symbol] : kSymbols) {
    for (; number >= value; number -= value) roman += symbol;
  }
  return roman;
}

String CommonUtil::FormatFightCapacity(int64_t value) {
  if (value >= 1'000'000) return WithTwoDecimals(static_cast<float>(value) / 1e6f) + "m";
  if (value >= 1'000) return WithTwoDecimals(static_cast<float>(value) / 1e3f) + "k";
  return NumberText(value);
}

int CommonUtil::ParseApkVersionToNumber(const String& version) {
  if (version.value().find('.') == std::string::npos) return INT32_MAX;
  const Array<int> parts = SplitStringToIntArray(version, u'.');
  return parts.length() == 3 ? VersionNumber(parts[0], parts[1], parts[2]) : INT32_MAX;
}

int CommonUtil::GetAppVersionNumber(const String& version) {
  int number = 0;
  if (Split(version, u'.').size() == 3) Guarded([&] { number = ParseApkVersionToNumber(version); });
  return number;
}

void CommonUtil::CheckDirectory(const String& path) {
  Files::CreateDirectoryFor(path.text());
}

void CommonUtil::DeleteDir(const String& path) {
  Files::DeleteDirectory(path.text());
}

}  // namespace kr
