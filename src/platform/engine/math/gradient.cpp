/*
 * Evaluates colour and alpha from two separate lists of keys over a time from 0 to 1. The setters
 * store clamped, sorted copies, and `Sample` counts on that order when it takes the first key at
 * or after a time. `Evaluate` samples both lists with the same mode and joins the results.
 * Equality and hashing treat a null list like an empty one.
 */
#include "platform/engine/math/gradient.h"

#include <algorithm>
#include <bit>

#include "base/members.h"

namespace kr {

namespace {

// Clamping comes before sorting because it can make times equal, and the stable sort then keeps
// such keys in the order given. It also turns not-a-number into 0, without which the comparison
// would be no valid order.
template <class Key>
Array<Key> SortedCopy(const Array<Key>& source) {
  std::vector<Key> keys = source ? source.ToVector() : std::vector<Key>();
  for (Key& key : keys) key.time = Math::Clamp01(key.time);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  return Array<Key>::Of(keys);
}

template <class Key, class Value>
Value Sample(const Array<Key>& source, Value Key::*value, Value fallback, GradientMode mode,
             float time) {
  if (!source || source.length() == 0) return fallback;
  const std::span<Key> keys = source.span();
  const auto next =
      std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time >= time; });
  // Past the last key its value holds, as the first key's value does before the first.
  if (next == keys.end()) return keys.back().*value;
  if (next == keys.begin() || mode == GradientMode::Fixed) return *next.*value;

  // The earlier key lies strictly before `time`, so the two times differ. Keys at 0.2 and 0.7 with
  // a time of 0.45 give t = 0.5, an even mix.
  const float t = Math::InverseLerp(next[-1].time, next->time, time);
  return next[-1].*value * (1 - t) + *next.*value * t;
}

template <class Key>
bool SameKeys(const Array<Key>& a, const Array<Key>& b) {
  const std::span<Key> left = a ? a.span() : std::span<Key>();
  const std::span<Key> right = b ? b.span() : std::span<Key>();
  return std::ranges::equal(left, right);
}

/// Folds in the bits of each float, so keys that compare equal hash alike (0 and -0 aside).
template <class... Floats>
void Mix(uint32_t& hash, Floats... values) {
  for (const float value : {values...}) hash = (hash ^ std::bit_cast<uint32_t>(value)) * 16777619u;
}

}  // namespace

void Gradient::Reflect(MemberTable& members) {
  members.Field<&Gradient::colorKeys_>("colorKeys");
  members.Field<&Gradient::alphaKeys_>("alphaKeys");
  members.Field<&Gradient::mode>("mode");
}

Gradient::Gradient() : Gradient(Color::white(), Color::white()) {}

Gradient::Gradient(Color from, Color to)
    : colorKeys_(Array<GradientColorKey>::Of({{from, 0}, {to, 1}})),
      alphaKeys_(Array<GradientAlphaKey>::Of({{from.a, 0}, {to.a, 1}})) {}

Color Gradient::Evaluate(float time) const {
  time = Math::Clamp01(time);
  const Color color = Sample(colorKeys_, &GradientColorKey::color, Color::white(), mode, time);
  // Replaces the alpha that came along with the colour keys.
  return color.WithAlpha(Sample(alphaKeys_, &GradientAlphaKey::alpha, 1.f, mode, time));
}

Array<GradientColorKey> Gradient::colorKeys() const {
  return SortedCopy(colorKeys_);
}

void Gradient::setColorKeys(const Array<GradientColorKey>& keys) {
  colorKeys_ = SortedCopy(keys);
}

Array<GradientAlphaKey> Gradient::alphaKeys() const {
  return SortedCopy(alphaKeys_);
}

void Gradient::setAlphaKeys(const Array<GradientAlphaKey>& keys) {
  alphaKeys_ = SortedCopy(keys);
}

bool Gradient::Equals(const Object* other) const {
  const auto* gradient = dynamic_cast<const Gradient*>(other);
  return gradient && gradient->mode == mode && SameKeys(gradient->colorKeys_, colorKeys_) &&
         SameKeys(gradient->alphaKeys_, alphaKeys_);
}

// Takes in what `Equals` compares, so a colour key's alpha counts here although `Evaluate` drops
// it.
int Gradient::GetHashCode() const {
  uint32_t hash = 2166136261u ^ static_cast<uint32_t>(mode);
  if (colorKeys_) {
    for (const GradientColorKey& key : colorKeys_.span()) {
      Mix(hash, key.color.r, key.color.g, key.color.b, key.color.a, key.time);
    }
  }
  if (alphaKeys_) {
    for (const GradientAlphaKey& key : alphaKeys_.span()) Mix(hash, key.alpha, key.time);
  }
  return static_cast<int>(hash);
}

void Gradient::SetKeys(const Array<GradientColorKey>& colors,
                       const Array<GradientAlphaKey>& alphas) {
  setColorKeys(colors);
  setAlphaKeys(alphas);
}

}  // namespace kr
