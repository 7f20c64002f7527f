/*
 * Builds the ImGui font atlas from the sizes and characters that have been asked for. `OfSize` and
 * `Require` just note what is new, and `BakeIfOutdated` then rebuilds the whole atlas and its
 * texture. A new size or character therefore shows properly only after the next bake.
 */
#include "platform/engine/gui/gui_fonts.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 128;
constexpr size_t kMostSizes = 8;

std::string BesideProgram(const char* file) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
}

}  // namespace

// A new size has no font until the next bake, and the default stands in for it. The atlas owns the
// fonts, so a bake invalidates pointers returned earlier.
ImFont* GuiFonts::OfSize(int size) {
  const auto [entry, isNew] = fonts_.try_emplace(std::clamp(size, kSmallestSize, kLargestSize));
  outdated_ |= isNew;
  return entry->second ? entry->second : fonts_[kDefaultSize];
}

void GuiFonts::Require(std::string_view text) {
  if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return;
  for (const char16_t unit : String(text).ToUtf16()) {
    if (unit >= 0x80) outdated_ |= characters_.insert(unit).second;
  }
}

void GuiFonts::BakeIfOutdated() {
  if (!outdated_ && texture_) return;

  // ImGui reads pairs of first and last character up to a zero: with é added, the list is 0x20,
  // 0x7E, 0xE9, 0xE9, 0. The list must stay in place until the atlas is built.
  ranges_ = {' ', '~'};
  for (const char16_t unit : characters_) ranges_.insert(ranges_.end(), {unit, unit});
  ranges_.push_back(0);
  // Each resolution brings new sizes; those that are still in use come back by themselves.
  if (fonts_.size() > kMostSizes) fonts_ = {{kDefaultSize, nullptr}};

  ImGui::GetIO().Fonts->Clear();
  for (auto& [size, font] : fonts_) font = AddFont(size);
  UploadAtlas();
  outdated_ = false;
}

ImFont* GuiFonts::AddFont(int size) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  config.OversampleH = 1;
  config.PixelSnapH = true;

  ImFont* font = nullptr;
  for (const char* file : {KR_MAIN_FONT, KR_FALLBACK_FONT}) {
    const std::string path = BesideProgram(file);
    if (!Files::Exists(path)) continue;
    // The second file found merges into the first one's font and fills in characters it lacks.
    config.MergeMode = font != nullptr;
    font = atlas.AddFontFromFileTTF(path.c_str(), size, &config, ranges_.data());
  }
  return font ? font : atlas.AddFontDefault();
}

void GuiFonts::UploadAtlas() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* texels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&texels, &width, &height);

  texture_ = New<Texture2D>(width, height);
  texture_->SetRawData({texels, size_t{4} * width * height});
  texture_->Apply();
  atlas.SetTexID(static_cast<Texture*>(texture_.get()));
  // The font files' data can go once the texels have been made from it.
  atlas.ClearInputData();
}

}  // namespace kr
