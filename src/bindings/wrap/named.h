#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kr {
namespace naming {

// Not constexpr: a binding that reaches one of these does not compile, and the compiler's message
// names it.
void TheParameterNamesAreFewerOrMoreThanTheParameters();
void AParameterNameIsNotAnIdentifier();
void TheParameterListIsNotClosedAtTheEnd();

constexpr bool IsIdentifierLetter(char letter) {
  return letter == '_' || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9');
}

/// The number of names in "key, value", each checked to be an identifier.
consteval size_t CountNames(std::string_view list) {
  size_t count = 0;
  while (!list.empty()) {
    const size_t end = list.find(", ");
    const std::string_view name = list.substr(0, end);
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) AParameterNameIsNotAnIdentifier();
    for (const char letter : name) {
      if (!IsIdentifierLetter(letter)) AParameterNameIsNotAnIdentifier();
    }
    ++count;
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 2);
  }
  return count;
}

}  // namespace naming

/// A member's name as scripts see it, with its parameters' names in parentheses:
/// "TryGetValue(id, node)". A constructor has only the list, "(capacity)", and an indexer has it
/// in brackets, "[index]". Without parameters the name stands alone.
///
/// `Count` is the callee's number of parameters, the receiver not counted, so that a list that does
/// not match its callee does not compile, nor does a member with parameters that lists none.
template <size_t Count>
class Named {
 public:
  template <size_t Size>
  consteval Named(const char (&text)[Size]) : Named(std::string_view(text, Size - 1), 0) {}
  /// A name that a helper put together, without a list.
  constexpr Named(std::string_view bare) requires(Count == 0) : name(bare) {}
  Named(const std::string& bare) requires(Count == 0) : name(bare) {}

  /// The same names for a member whose name a helper was given: `Named<1>("(type)").For(name)`.
  constexpr Named For(std::string_view other) const {
    Named renamed = *this;
    renamed.name = other;
    return renamed;
  }

  /// The member's name with only its first `Kept` parameter names, for an overload that leaves
  /// the others out.
  template <size_t Kept>
  constexpr Named<Kept> Leading() const {
    static_assert(Kept <= Count);
    Named<Kept> leading;
    leading.name = name;
    std::string_view rest = parameters;
    for (size_t i = 0; i < Kept; ++i) {
      const size_t end = rest.find(", ");
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
    leading.parameters = parameters.substr(0, parameters.size() - rest.size());
    if (leading.parameters.ends_with(", ")) leading.parameters.remove_suffix(2);
    return leading;
  }

  std::string_view name;
  /// Separated by ", ".
  std::string_view parameters;

 private:
  template <size_t>
  friend class Named;

  constexpr Named() = default;
  consteval Named(std::string_view text, int) {
    const size_t open = text.find_first_of("([");
    name = text.substr(0, open);
    if (open == std::string_view::npos) {
      if (Count != 0) naming::TheParameterNamesAreFewerOrMoreThanTheParameters();
      return;
    }
    const char close = text[open] == '(' ? ')' : ']';
    if (text.back() != close) naming::TheParameterListIsNotClosedAtTheEnd();
    parameters = text.substr(open + 1, text.size() - open - 2);
    if (naming::CountNames(parameters) != Count) {
      naming::TheParameterNamesAreFewerOrMoreThanTheParameters();
    }
  }
};

}  // namespace kr
