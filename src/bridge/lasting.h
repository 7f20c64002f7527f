#pragma once

namespace kr {

/// Holds a `T` that is never destroyed, for state that the script runtime's threads and the last
/// host objects may still reach while the process ends.
template <class T>
union Lasting {
  constexpr Lasting() : value() {}
  ~Lasting() {}

  T value;
};

}  // namespace kr
