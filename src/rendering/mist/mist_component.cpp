/*
 * Keeps a grid of mist values and turns it into a texture that shaders read through globals.
 * Setters write target values; a flush moves the shown values to them, at once or over several
 * frames, and each upload converts the shown values to bytes, blurs them if asked and publishes
 * the result. ResetMist has to come first, as it sizes both arrays and the mask alike. Fades read
 * the live targets, so later changes reach a fade already under way.
 */
#include "rendering/mist/mist_component.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"
#include "rendering/mist/mist_preview.h"

namespace kr {

namespace {

struct ActiveMist {
  Ref<MistComponent> instance;
};

// Adds the border on both sides, so 100 cells become 106. The limit is checked before adding, so
// the sum fits a texture.
int WithBorder(int cells) {
  constexpr int kMostCells = kMaxTextureSize - 2 * MistComponent::kBorder;
  if (cells < 0 || cells > kMostCells) {
    throw ArgumentOutOfRangeException(
        fmt::format("A side of the mist has from 0 to {} cells, not {}.", kMostCells, cells));
  }
  return cells + 2 * MistComponent::kBorder;
}

}  // namespace

void MistComponent::Reflect(MemberTable& members) {
  members.Field<&MistComponent::edgeBlurIteration>("edgeBlurIteration");
  members.Field<&MistComponent::edgeBlurSize>("edgeBlurSize");
  members.Field<&MistComponent::blurMaterial>("blurMaterial");
  members.Field<&MistComponent::develop>("Develop");
  members.Field<&MistComponent::developDataDirectory>("DevelopDataDirectory");
}

Ref<MistComponent>& MistComponent::instance() {
  return Service<ActiveMist>().instance;
}

void MistComponent::ResetMist(const MistMaskData& mapDataSize, float fillWithMistValue) {
  RequireAlive();
  const int width = WithBorder(mapDataSize.mapSizeX);
  const int height = WithBorder(mapDataSize.mapSizeZ);
  // Both sizes have passed their checks by now, so a refused size leaves the old grid and textures
  // as they were.
  ReleaseTextures();

  grid_ = mapDataSize;
  grid_.mapSizeX = width;
  grid_.mapSizeZ = height;
  targets_.assign(width * height, 0);
  shown_.assign(width * height, 1);
  if (fillWithMistValue > -0.9f) Fill(fillWithMistValue);

  mask_ = New<Texture2D>(width, height, PixelFormat::R8);
  mask_->setWrapMode(TextureWrapMode::Clamp);
  PublishMapping();
  Upload();
}

Vector2Int MistComponent::GetMistCoordByPositionWS(const Vector3& position) const {
  return {ToInt((position.x + grid_.mapOffsetX) / grid_.mapSizeScaleX),
          ToInt((position.z + grid_.mapOffsetZ) / grid_.mapSizeScaleZ)};
}

// Leaves the border out, as its inverse does: with offset 10 and scale 2, cell 8 starts at 8 * 2 -
// 10 = 6, and 6 leads back to (6 + 10) / 2 = 8.
Vector3 MistComponent::GetPositionWSByMistCoord(const Vector2Int& coord) const {
  return {grid_.mapSizeScaleX * coord.x - grid_.mapOffsetX, 0,
          grid_.mapSizeScaleZ * coord.y - grid_.mapOffsetZ};
}

void MistComponent::SetMist(const Vector3& position, float value) {
  const Vector2Int coord = GetMistCoordByPositionWS(position);
  SetMist(coord.x, coord.y, value);
}

void MistComponent::SetMist(int coordX, int coordZ, float value) {
  if (coordX < 0 || coordX >= grid_.mapSizeX - 2 * kBorder) return;
  if (coordZ < 0 || coordZ >= grid_.mapSizeZ - 2 * kBorder) return;
  // Callers count from the map's corner, the array from the border's: with a stored width of 106,
  // cell (0, 0) is at 3 * 106 + 3 = 321.
  float& cell = targets_[(coordZ + kBorder) * grid_.mapSizeX + coordX + kBorder];
  // Writing the value a cell already has marks no change, so it causes no upload at the next
  // flush.
  if (std::exchange(cell, value) != value) pixelChanged_ = true;
}

void MistComponent::FlushPixels() {
  if (std::exchange(pixelChanged_, false)) ApplyTargets();
}

void MistComponent::StartFading() {
  // The handle is replaced without stopping the earlier routine; the number lets that routine find
  // out at its end that a later one has started.
  fade_ = StartRoutine(Fade(duration, ++fadesStarted_));
}

void MistComponent::StopFading() {
  if (fade_) StopRoutine(std::exchange(fade_, nullptr));
}

void MistComponent::SetEdgeBlurSize(float size) {
  if (!(size >= 1)) return;
  edgeBlurSize = size;
  if (mask_) BlurAndPublish();
}

void MistComponent::MistDevelop() {
  DestroyImmediate(developMarkers_);
  if (!develop) return;
  ResetMist(MistPreview::kMap, 1);
  const std::vector<Vector3> places = MistPreview::ReadFreePlaces(developDataDirectory);
  for (const Vector3& place : places) SetMist(place, 0);
  developMarkers_ = MistPreview::Mark(places);
  FlushPixels();
}

void MistComponent::OnEnable() {
  if (!instance()) {
    instance() = this;
  } else if (instance() != this) {
    Log::Error("multi instance for MistComponent");
  }
}

void MistComponent::OnDisable() {
  // Disabling a second component must not unregister the first.
  if (instance() == this) instance() = nullptr;
  Destroy(std::exchange(developMarkers_, nullptr));
}

void MistComponent::DropReferences() {
  StopFading();
  ReleaseTextures();
  grid_ = {};
  targets_ = {};
  shown_ = {};
  Super::DropReferences();
}

void MistComponent::Fill(float value) {
  // Gives every cell the border's value; the loop then overwrites the inner part of the rows, so
  // the border alone keeps it.
  std::ranges::fill(targets_, defaultBlock ? 1.f : 0.f);
  for (int z = kBorder; z < grid_.mapSizeZ - kBorder; ++z) {
    std::fill_n(&targets_[z * grid_.mapSizeX + kBorder], grid_.mapSizeX - 2 * kBorder, value);
  }
  pixelChanged_ = true;
}

void MistComponent::PublishMapping() const {
  // Shifts by the border and divides by the grid's full extent: with scale 2, offset 10 and width
  // 106, x = -10 becomes (-10 + 16) / 212, the edge of stored cell 3.
  Shader::globals().SetVector(kMaskSizeName, {kBorder * grid_.mapSizeScaleX + grid_.mapOffsetX,
                                              kBorder * grid_.mapSizeScaleZ + grid_.mapOffsetZ,
                                              1 / (grid_.mapSizeScaleX * grid_.mapSizeX),
                                              1 / (grid_.mapSizeScaleZ * grid_.mapSizeZ)});
}

void MistComponent::ApplyTargets() {
  if (enableFading) {
    StartFading();
  } else {
    ShowTargets();
  }
}

void MistComponent::ShowTargets() {
  shown_ = targets_;
  Upload();
}

void MistComponent::Upload() {
  // Whoever gets the mask from the globals can destroy or resize it.
  if (!mask_ || mask_->image().bytes().size() != shown_.size()) return;
  std::ranges::transform(shown_, mask_->image().bytes().begin(), [](float value) {
    // Clamping comes first, since callers may set values outside 0 to 1; adding 0.5 rounds to the
    // nearest byte, so 0.5 becomes 128.
    return static_cast<std::byte>(static_cast<int>(Math::Clamp01(value) * 255 + 0.5f));
  });
  mask_->Apply();
  BlurAndPublish();
}

void MistComponent::BlurAndPublish() {
  Ref<Texture> result = mask_;
  if (edgeBlurEnable() && blurMaterial) {
    result = blur_.Run(mask_, blurMaterial, edgeBlurSize, edgeBlurIteration);
  }
  Shader::globals().SetTexture(kMaskTextureName, result);
}

void MistComponent::ReleaseTextures() {
  DestroyImmediate(std::exchange(mask_, nullptr));
  blur_.ReleaseTextures(kMaskTextureName);
}

Routine MistComponent::Fade(float seconds, int number) {
  // With a duration of zero the loop is skipped and the targets show at once.
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::deltaTime()) {
    if (StepFade(Time::deltaTime() / seconds)) {
      // The latest fade may be another one, but no cell is left for it to lower either.
      StopFading();
      co_return;
    }
    co_await Wait::NextFrame();
  }
  // A later fade still has time for the cells that were cleared after this one began.
  const bool isOvertaken = number != fadesStarted_ && fade_ && !fade_->isDone();
  if (!isOvertaken) ShowTargets();
}

bool MistComponent::StepFade(float step) {
  bool done = true;
  for (size_t i = 0; i < shown_.size(); ++i) {
    const bool clearing = shown_[i] > targets_[i];
    shown_[i] = clearing ? std::max(shown_[i] - step, targets_[i]) : targets_[i];
    // A cell that reaches its target in this very step still counts as clearing, so the fade ends
    // one step later.
    if (clearing) done = false;
  }
  Upload();
  return done;
}

}  // namespace kr
