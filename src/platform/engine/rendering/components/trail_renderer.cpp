/*
 * Keeps a queue of timed marks where the object has been and hands them to the strip renderer as
 * the points of its band. While a trail is enabled it is in a shared list, and a hook before
 * rendering calls Advance on each trail there, which drops old marks and adds new ones. The marks
 * must stay ordered from newest to oldest, because expiry looks only at the back.
 */
#include "platform/engine/rendering/components/trail_renderer.h"

#include "base/checks.h"
#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/time.h"

namespace kr {

struct TrailRenderer::Updater {
  Updater() {
    Engine::AddFrameHook(FramePhase::PreRender, [] {
      for (const Ref<TrailRenderer>& trail : EnabledList<TrailRenderer>::All()) trail->Advance();
    });
  }
};

void TrailRenderer::Reflect(MemberTable& members) {
  ReflectStrip(members);
  members.Field<&TrailRenderer::time>("time");
  members.Field<&TrailRenderer::minVertexDistance>("minVertexDistance");
  members.Field<&TrailRenderer::emitting>("emitting");
  members.Field<&TrailRenderer::autodestruct>("autodestruct");
}

void TrailRenderer::OnEnable() {
  Service<Updater>();
  EnabledList<TrailRenderer>::Add(this);
  Super::OnEnable();
}

// The marks stay. They age by the clock meanwhile, so the first Advance after enabling drops those
// that are too old.
void TrailRenderer::OnDisable() {
  EnabledList<TrailRenderer>::Remove(this);
  Super::OnDisable();
}

Vector3 TrailRenderer::GetPosition(int index) const {
  return marks_[CheckIndex(index, marks_.size())].position;
}

void TrailRenderer::SetPosition(int index, Vector3 position) {
  marks_[CheckIndex(index, marks_.size())].position = position;
}

void TrailRenderer::AddPosition(Vector3 position) {
  marks_.push_front({position, Time::time()});
}

// Adding a, b, c stores c, b, a, whereas SetPositions with the same points stores a, b, c.
void TrailRenderer::AddPositions(std::span<const Vector3> positions) {
  for (Vector3 position : positions) AddPosition(position);
}

void TrailRenderer::SetPositions(std::span<const Vector3> positions) {
  marks_.clear();
  for (Vector3 position : positions) marks_.push_back({position, Time::time()});
}

// Can return one more than positionCount, as the object's own position may come first.
int TrailRenderer::GetVisiblePositions(std::span<Vector3> into) const {
  const std::vector<Vector3> points = WorldPoints();
  const size_t count = std::min(points.size(), into.size());
  std::copy_n(points.begin(), count, into.begin());
  return static_cast<int>(count);
}

void TrailRenderer::Advance() {
  // Noted before expiry, so that a trail that loses its last mark below still counts as having had
  // one.
  if (!marks_.empty()) hadMarks_ = true;
  while (!marks_.empty() && Time::time() - marks_.back().time > time) marks_.pop_back();
  // Tested before a new mark is made, so an object that stands still for longer than `time` is
  // destroyed even while emitting.
  if (autodestruct && hadMarks_ && marks_.empty()) {
    Destroy(gameObject());
    return;
  }
  const Vector3 position = transform()->position();
  // With a minimum of 0.1 and steps of 0.04, each third step leaves a mark, at 0.12 from the last.
  const bool moved =
      marks_.empty() || Vector3::Distance(marks_.front().position, position) > minVertexDistance;
  if (emitting && moved) marks_.push_front({position, Time::time()});
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
  std::vector<Vector3> points;
  if (marks_.empty()) return points;
  const Vector3 head = transform()->position();
  // Joins the band to the object between marks. A head equal to the newest mark is left out, as it
  // would add a segment of no length.
  if (emitting && head != marks_.front().position) points.push_back(head);
  for (const Mark& mark : marks_) points.push_back(mark.position);
  return points;
}

}  // namespace kr
