// Format texts come from scripts and from downloaded tables, and so do the texts that scripts
// parse into numbers, dates and spans. Each may be any text at all: formatting refuses a bad one
// with the format exception, and a conversion refuses with that or the overflow exception.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "base/box.h"
#include "base/composite_format.h"
#include "base/exception.h"
#include "base/library/conversion.h"
#include "base/library/date_time.h"
#include "base/library/time_span.h"

namespace kr {
namespace {

const std::vector<Ref<Object>>& Arguments() {
  static const std::vector<Ref<Object>> arguments = {
      BoxValue(int32_t{-42}),
      BoxValue(std::numeric_limits<int64_t>::min()),
      BoxValue(std::numeric_limits<uint64_t>::max()),
      BoxValue(uint8_t{200}),
      BoxValue(1234567.891),
      BoxValue(-0.0005f),
      BoxValue(1e300),
      BoxValue(std::numeric_limits<double>::quiet_NaN()),
      BoxValue(String("text")),
      Ref<Object>(),
  };
  return arguments;
}

template <class Call>
void Refusing(Call call) {
  try {
    call();
  } catch (const FormatException&) {
  } catch (const OverflowException&) {
  } catch (const InvalidCastException&) {
  }
}

void FormatWith(const String& text) {
  Refusing([&] { CompositeFormat(text, Arguments()); });
  for (const Ref<Object>& argument : Arguments()) {
    Refusing([&] { FormatValue(argument, text.text()); });
  }
  Refusing([&] { DateTime(2024, 2, 29, 13, 5, 9).Format(text.text()); });
  Refusing([&] { TimeSpan{-123'456'789'012}.Format(text.text()); });
}

void ParseAs(const String& text) {
  const Ref<Object> boxed = BoxValue(text);
  for (const Type* type :
       {&TypeOf<int32_t>(), &TypeOf<uint8_t>(), &TypeOf<int64_t>(), &TypeOf<uint64_t>(),
        &TypeOf<float>(), &TypeOf<double>(), &TypeOf<Decimal>(), &TypeOf<bool>(),
        &TypeOf<char16_t>(), &TypeOf<DateTime>()}) {
    Refusing([&] {
      const Ref<Object> value = ChangeType(boxed, *type);
      // What a text became must give a text again.
      ChangeType(value, TypeOf<String>());
    });
  }
  if (const auto date = DateTime::TryParse(text.text())) date->ToString();
  if (const auto span = TimeSpan::TryParse(text.text())) span->ToString();
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kr::String text(std::string_view(reinterpret_cast<const char*>(data), size));
  kr::FormatWith(text);
  kr::ParseAs(text);
  return 0;
}
