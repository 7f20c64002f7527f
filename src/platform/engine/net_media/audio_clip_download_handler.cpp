/*
 * Turns a downloaded WAV body into an audio clip when the clip is first asked for. `GetContent`
 * finds the handler on a request and goes through `audioClip`, which parses the buffered bytes.
 * The parser only moves forward, so the format chunk has to come before the samples.
 */
#include "platform/engine/net_media/audio_clip_download_handler.h"

#include "platform/engine/assets/byte_reader.h"
#include "platform/engine/media/audio_clip.h"
#include "platform/engine/net/web_request.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr uint16_t kIntegerSamples = 1;
constexpr uint16_t kBitsPerSample = 16;
// Maps -32768 to -1 and 32767 to just under 1.
constexpr float kFullScale = 32768;

void Require(bool condition) {
  if (!condition) throw InvalidDataException("The body is not a WAV file with 16-bit samples.");
}

/// Skips the chunks before the one with that name.
ByteReader NextChunk(ByteReader& file, std::string_view name) {
  for (;;) {
    const bool isWanted = file.ReadBytes(4) == name;
    const std::string_view content = file.ReadBytes(file.Read<uint32_t>());
    if (isWanted) return ByteReader(content);
    // Chunks are padded to an even length: one of 5 bytes is followed by a byte that its size
    // leaves out.
    file.ReadBytes(content.size() % 2);
  }
}

Ref<AudioClip> ReadWav(std::string_view bytes) {
  ByteReader file(bytes);
  Require(file.ReadBytes(8).starts_with("RIFF") && file.ReadBytes(4) == "WAVE");

  ByteReader format = NextChunk(file, "fmt ");
  Require(format.Read<uint16_t>() == kIntegerSamples);
  const int channels = format.Read<uint16_t>();
  const int frequency = format.Read<int32_t>();
  format.ReadBytes(6);  // Rates that follow from the rest.
  Require(format.Read<uint16_t>() == kBitsPerSample && channels > 0);

  ByteReader data = NextChunk(file, "data");
  // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames, and the last
  // sample is dropped.
  const auto frames = static_cast<int>(data.remaining() / sizeof(int16_t) / channels);
  const auto samples = Array<float>::OfLength(frames * channels);
  for (float& sample : samples.span()) sample = data.Read<int16_t>() / kFullScale;

  Ref<AudioClip> clip = AudioClip::Create("", frames, channels, frequency);
  clip->SetSamples(samples, 0);
  return clip;
}

}  // namespace

Ref<AudioClip> AudioClipDownloadHandler::audioClip() {
  // Set only when `ReadWav` returns, so a rejected body leaves the clip null.
  if (!clip_.object() && isDone()) Guarded([this] { clip_ = ReadWav(*content()); });
  return clip_;
}

Ref<AudioClip> AudioClipDownloadHandler::GetContent(const Ref<WebRequest>& request) {
  const auto handler = Cast<AudioClipDownloadHandler>(request->downloadHandler());
  if (!handler) throw InvalidOperationException("The request's handler makes no audio clip.");
  return handler->audioClip();
}

}  // namespace kr
