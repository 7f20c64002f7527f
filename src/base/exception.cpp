#include "base/exception.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace kr {
namespace {

std::vector<void*> CaptureFrames() {
  constexpr int kMostFrames = 16;
  std::vector<void*> frames(kMostFrames);
  frames.resize(backtrace(frames.data(), kMostFrames));
  return frames;
}

std::string DescribeFrame(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return "(script code)";
  if (!info.dli_sname) {
    const std::string_view file = info.dli_fname;
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1), offset);
  }
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : info.dli_sname;
}

std::string DescribeFrames(const std::vector<void*>& frames) {
  std::string text;
  for (void* frame : frames) text += fmt::format("  at {}\n", DescribeFrame(frame));
  return text;
}

}  // namespace

Exception::Exception(std::string_view message) : message_(message), frames_(CaptureFrames()) {}

std::string Exception::stackTrace() const {
  return DescribeFrames(frames_);
}

String Exception::ToString() const {
  return GetType().name() + ": " + message_;
}

std::string CurrentStackTrace() {
  return DescribeFrames(CaptureFrames());
}

}  // namespace kr
