/*
 * Passes quality levels on to the setting groups of the enabled switchers. A switcher applies the
 * level in effect when it is enabled and then joins a shared list, through which the center sends
 * later changes.
 */
#include "rendering/quality/quality_setting_switcher.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/services/log.h"
#include "rendering/quality/render_quality_setting.h"
#include "rendering/util/present_items.h"

namespace kr {

namespace {

struct EnabledSwitchers {
  std::vector<Ref<QualitySettingSwitcher>> all;
};

}  // namespace

void QualitySettingSwitcher::Reflect(MemberTable& members) {
  members.Field<&QualitySettingSwitcher::qualitySettings>("qualitySettings");
}

void QualitySettingSwitcher::Awake() {
  EnsureList(qualitySettings);
}

void QualitySettingSwitcher::OnEnable() {
  // Has to come first, since a group's OnEnable by default switches to the level in effect.
  RenderQualitySetting::EnsureLevelChosen();
  TellGroups([](QualitySettingGroup& group) { group.OnEnable(); });

  auto& switchers = Service<EnabledSwitchers>().all;
  // Removing it first prevents a double entry. A group may have hidden this object meanwhile,
  // hence the check before it is added.
  std::erase(switchers, this);
  if (isActiveAndEnabled()) switchers.emplace_back(this);
}

void QualitySettingSwitcher::OnDisable() {
  DisableGroups();
  std::erase(Service<EnabledSwitchers>().all, this);
}

void QualitySettingSwitcher::SwitchInternal(EnQualityLevel level) {
  TellGroups([level](QualitySettingGroup& group) { group.Switch(level); });
}

void QualitySettingSwitcher::TellGroups(FunctionRef<void(QualitySettingGroup&)> tell) {
  for (const auto& group : PresentItems(qualitySettings)) Guarded([&] { tell(*group); });
  // If a group has hidden this object, those after it may hold a register again.
  if (!isActiveAndEnabled()) DisableGroups();
}

// Can reach the same group more than once, so a group's OnDisable has to bear repeated calls.
void QualitySettingSwitcher::DisableGroups() {
  for (const auto& group : PresentItems(qualitySettings)) group->OnDisable();
}

const std::vector<Ref<QualitySettingSwitcher>>&
QualitySettingSwitcherCenter::qualitySettingSwitcheres() {
  return Service<EnabledSwitchers>().all;
}

void QualitySettingSwitcherCenter::Switch(EnQualityLevel level) {
  // A copy, because switching can change the list during the loop. A switcher disabled by an
  // earlier one is skipped below.
  const std::vector<Ref<QualitySettingSwitcher>> snapshot = qualitySettingSwitcheres();
  for (const Ref<QualitySettingSwitcher>& switcher : snapshot) {
    if (switcher->isActiveAndEnabled()) switcher->SwitchInternal(level);
  }
}

}  // namespace kr
