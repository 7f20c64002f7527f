/*
 * Publishes four curve textures as shader globals, which all instances share. One table pairs each
 * field with its global name, and both Init and Clear walk it, so a further curve needs a row
 * there. OnEnable lists Init with RefreshCallback and runs it; when an instance is destroyed,
 * those still listed run theirs and publish again.
 */
#include "rendering/water/wind_wave_motion_data.h"

#include "base/members.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/scene/game_object.h"
#include "rendering/util/refresh_callback.h"

namespace kr {

namespace {

struct WaveCurve {
  // A pointer to a member, so that one constant table serves every instance.
  Ref<PreviewableTextureCurve> WindWaveMotionData::*field;
  const char* globalName;
};

constexpr WaveCurve kWaveCurves[] = {
    {&WindWaveMotionData::waveMotionPrimaryTexture, "_WaveMotionPrimary"},
    {&WindWaveMotionData::waveMotionNoiseStrengthTexture, "_WaveMotionNoiseStrength"},
    {&WindWaveMotionData::waveMotionAlphaTexture, "_WaveMotionAlpha"},
    {&WindWaveMotionData::waveShapeTexture, "_WaveShape"},
};

}  // namespace

void WindWaveMotionData::Reflect(MemberTable& members) {
  members.Field<&WindWaveMotionData::waveMotionPrimaryTexture>("WaveMotionPrimaryTexture");
  members.Field<&WindWaveMotionData::waveMotionNoiseStrengthTexture>(
      "WaveMotionNoiseStrengthTexture");
  members.Field<&WindWaveMotionData::waveMotionAlphaTexture>("WaveMotionAlphaTexture");
  members.Field<&WindWaveMotionData::waveShapeTexture>("WaveShapeTexture");
  // OnEnable passes this name to RefreshCallback, so the two have to match.
  members.Method<&WindWaveMotionData::Init>("Init");
}

void WindWaveMotionData::Init() {
  // The old textures are released before the curves are asked for theirs again. All four fields
  // have to be set by now.
  Clear();
  for (const auto& [field, globalName] : kWaveCurves) {
    PreviewableTextureCurve& curve = *(this->*field);
    curve.shaderPropertyName = globalName;
    Shader::globals().SetTexture(globalName, curve.GetTexture2D());
  }
}

void WindWaveMotionData::Clear() {
  for (const WaveCurve& curve : kWaveCurves) (this->*curve.field)->ReleaseTexture();
}

void WindWaveMotionData::OnEnable() {
  RefreshCallback::Add(this, "Init");
  Init();
}

void WindWaveMotionData::OnDestroy() {
  // Removed first, so that Invoke does not run Init on the instance that is going.
  RefreshCallback::Remove(this);
  RefreshCallback::Invoke(gameObject());
}

}  // namespace kr
