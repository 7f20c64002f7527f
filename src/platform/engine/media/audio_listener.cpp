/*
 * Answers requests for output and spectrum data by zeroing the caller's array, once it has passed
 * the checks.
 */
#include "platform/engine/media/audio_listener.h"

#include <algorithm>
#include <bit>

#include "base/checks.h"

namespace kr {

void AudioListener::GetOutputData(const Array<float>& samples, int /*channel*/) {
  if (!samples) ThrowArgumentNull("samples");
  std::ranges::fill(samples.span(), 0.0f);
}

void AudioListener::GetSpectrumData(const Array<float>& samples, int channel,
                                    SpectrumWindow /*window*/) {
  if (!samples) ThrowArgumentNull("samples");
  const auto length = static_cast<unsigned>(samples.length());
  // Exactly one set bit means a power of two: 1024 passes, 1000 throws. The bit test needs the
  // unsigned type.
  if (length < 64 || length > 8192 || !std::has_single_bit(length)) {
    throw ArgumentException("The spectrum's length must be a power of two from 64 to 8192.");
  }
  GetOutputData(samples, channel);
}

}  // namespace kr
