/*
 * Decides whether a setting is on at a quality level and applies the level in effect through the
 * virtual Switch.
 */
#include "rendering/quality/quality_setting_base.h"

#include "base/arithmetic.h"
#include "base/members.h"
#include "rendering/quality/render_quality_setting.h"

namespace kr {

void QualitySettingBase::Reflect(MemberTable& members) {
  members.Field<&QualitySettingBase::description>("description");
  members.Field<&QualitySettingBase::flags>("flags");
}

bool QualitySettingBase::operator[](EnQualityLevel level) const {
  // Medium is 2, so the bit tested is 4, which is QualityLevelFlags::Medium.
  return (static_cast<unsigned>(flags) & ShiftLeft(1u, static_cast<int>(level))) != 0;
}

void QualitySettingBase::OnSwitch() {
  Switch(RenderQualitySetting::levelInEffect());
}

}  // namespace kr
