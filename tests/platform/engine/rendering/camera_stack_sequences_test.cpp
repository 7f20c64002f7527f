// Random sequences of frames of one camera stack whose cameras listeners switch on, switch off or
// destroy as the stack draws, checked against the stack's rules after every frame.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/volumes/volume.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

/// The base camera, then three overlays.
constexpr int kCameras = 4;
constexpr const char* kNames[kCameras] = {"base", "green", "blue", "yellow"};
const Color kColors[kCameras] = {Color::red(), Color::green(), Color::blue(), {1, 1, 0, 1}};
/// Where each one draws alone; the base draws everywhere, under the others.
const Vector2 kPlaces[kCameras] = {{0, -2.5f}, {2, 0}, {-2, 0}, {0, 2.5f}};

/// Through the stack's half grayscale.
Color Processed(Color color) {
  const float brightness = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
  return {(color.r + brightness) / 2, (color.g + brightness) / 2, (color.b + brightness) / 2};
}

enum class Change { SwitchOn, SwitchOff, Destroy };

struct Action {
  Change change;
  int camera;

  std::string Describe() const {
    constexpr const char* kChanges[] = {"on", "off", "destroyed"};
    return fmt::format("{} {}", kNames[camera], kChanges[static_cast<int>(change)]);
  }
};

/// The actions that listeners take as they hear an event ("begin blue", "drawn blue" or
/// "end blue"), each event being heard at most once a frame.
using Plan = std::map<std::string, std::vector<Action>>;

/// Which cameras live, and which of those are switched on.
struct States {
  std::array<bool, kCameras> alive = {true, true, true, true};
  std::array<bool, kCameras> on = {true, true, true, true};

  bool IsOn(int camera) const { return alive[camera] && on[camera]; }
  void Apply(const Action& action) {
    if (action.change == Change::Destroy) {
      alive[action.camera] = false;
    } else {
      on[action.camera] = action.change == Change::SwitchOn;
    }
  }
  /// Whether two agree on every camera, and on the switches of those alive.
  bool Matches(const States& other) const {
    for (int each = 0; each < kCameras; ++each) {
      if (alive[each] != other.alive[each] || (alive[each] && on[each] != other.on[each])) {
        return false;
      }
    }
    return true;
  }
};

struct Frame {
  std::vector<std::string> events;
  std::array<bool, kCameras> drew = {};
};

/// The frame that the documented rules give: each camera is judged as its turn comes, an overlay
/// takes its turn only once the base has begun the picture and until the effects have come, which
/// they do with the last camera that draws or at the end of the stack.
Frame Expect(States& states, const std::vector<int>& listed, const Plan& plan) {
  Frame frame;
  const auto hear = [&](const std::string& event) {
    frame.events.push_back(event);
    if (const auto found = plan.find(event); found != plan.end()) {
      for (const Action& action : found->second) states.Apply(action);
    }
  };
  if (!states.IsOn(0)) return frame;

  std::vector<int> stack = {0};
  for (const int camera : listed) {
    if (states.alive[camera] && std::ranges::find(stack, camera) == stack.end()) {
      stack.push_back(camera);
    }
  }
  bool begun = false;
  bool ended = false;
  const auto takesTurn = [&](int camera) {
    return states.IsOn(camera) && (camera == 0 || (begun && !ended));
  };
  const auto isLast = [&](size_t place) {
    return std::none_of(stack.begin() + static_cast<std::ptrdiff_t>(place) + 1, stack.end(),
                        takesTurn);
  };
  for (size_t place = 0; place < stack.size(); ++place) {
    const int camera = stack[place];
    if (!takesTurn(camera)) continue;
    hear(fmt::format("begin {}", kNames[camera]));
    if (takesTurn(camera)) {
      begun = true;
      const bool last = isLast(place);
      frame.drew[camera] = true;
      hear(fmt::format("drawn {}", kNames[camera]));
      ended = last;
    }
    if (camera == 0) continue;
    if (isLast(place)) ended = true;
    hear(fmt::format("end {}", kNames[camera]));
  }
  hear("end base");
  return frame;
}

class CameraStackSequences : public RenderTest {
 protected:
  CameraStackSequences() {
    camera->setEnabled(false);
    const auto volume = GameObject::Create()->AddComponent<Volume>();
    volume->sharedProfile = New<VolumeProfile>();
    volume->sharedProfile->Add<Grayscale>()->setWeight(0.5f);
    AddQuad(Solid(kColors[0]), {}, {8, 8});
    for (int overlay = 1; overlay < kCameras; ++overlay) {
      const Vector2 place = kPlaces[overlay];
      AddQuad(Solid(kColors[overlay]), {place.x, place.y, -1})->gameObject()->setLayer(overlay);
    }
    PipelineEvents::beginCameraRendering() +=
        [this](RenderContext, const Ref<Camera>& starting) { Hear("begin", starting); };
    Camera::hooks().postRender += [this](const Ref<Camera>& drawn) { Hear("drawn", drawn); };
    PipelineEvents::endCameraRendering() +=
        [this](RenderContext, const Ref<Camera>& finished) { Hear("end", finished); };
  }

  void Build(const std::vector<int>& listed) {
    for (int each = 0; each < kCameras; ++each) {
      cameras_[each] = AddCamera(static_cast<float>(each));
      cameras_[each]->cullingMask = 1 << each;
      const auto settings = cameras_[each]->gameObject()->AddComponent<PerCameraData>();
      settings->renderPostProcessing = each == 0;
      if (each > 0) settings->renderType = CameraRenderType::Overlay;
    }
    for (const int overlay : listed) {
      cameras_[0]->GetComponent<PerCameraData>()->cameraStack->Add(cameras_[overlay]);
    }
  }

  void TearDownStack() {
    for (const Ref<Camera>& each : cameras_) {
      if (each) EngineObject::DestroyImmediate(each->gameObject());
    }
  }

  void Apply(const Action& action) const {
    const Ref<Camera>& target = cameras_[action.camera];
    if (!target) return;
    if (action.change == Change::Destroy)
      return EngineObject::DestroyImmediate(target->gameObject());
    target->setEnabled(action.change == Change::SwitchOn);
  }

  /// Draws a frame, taking the plan's actions as their events come, and gives what it heard.
  std::vector<std::string> Draw(const Plan& plan) {
    heard_.clear();
    plan_ = &plan;
    Step();
    plan_ = nullptr;
    return heard_;
  }

  States Seen() const {
    States states;
    for (int each = 0; each < kCameras; ++each) {
      states.alive[each] = static_cast<bool>(cameras_[each]);
      states.on[each] = !cameras_[each] || cameras_[each]->enabled();
    }
    return states;
  }

 private:
  void Hear(const char* what, const Ref<Camera>& camera) {
    const auto found = std::ranges::find(cameras_, camera);
    if (!plan_ || found == cameras_.end()) return;
    const std::string event = fmt::format("{} {}", what, kNames[found - cameras_.begin()]);
    heard_.push_back(event);
    if (const auto actions = plan_->find(event); actions != plan_->end()) {
      for (const Action& action : actions->second) Apply(action);
    }
  }

  std::array<Ref<Camera>, kCameras> cameras_;
  const Plan* plan_ = nullptr;
  std::vector<std::string> heard_;
};

std::string Describe(const std::vector<std::string>& events) {
  return events.empty() ? "nothing" : fmt::format("{}", fmt::join(events, ", "));
}

Action RandomAction(RandomSequence& sequence) {
  const int roll = sequence.Between(0, 9);
  const Change change = roll < 5   ? Change::SwitchOn
                        : roll < 9 ? Change::SwitchOff
                                   : Change::Destroy;
  return {change, sequence.Between(0, kCameras - 1)};
}

/// Switches overlays on and off between frames, and the base on again mostly.
std::vector<Action> Arrange(RandomSequence& sequence, const States& states) {
  std::vector<Action> actions;
  for (int each = 0; each < kCameras; ++each) {
    if (!states.alive[each]) continue;
    if (each == 0 && !states.on[0] && sequence.Chance(0.8))
      actions.push_back({Change::SwitchOn, 0});
    if (each > 0 && sequence.Chance(0.3)) {
      actions.push_back({states.on[each] ? Change::SwitchOff : Change::SwitchOn, each});
    }
  }
  return actions;
}

Plan RandomPlan(RandomSequence& sequence) {
  Plan plan;
  for (const char* what : {"begin", "drawn", "end"}) {
    for (const char* name : kNames) {
      if (sequence.Chance(0.15))
        plan[fmt::format("{} {}", what, name)].push_back(RandomAction(sequence));
    }
  }
  return plan;
}

std::string Describe(const std::vector<Action>& arranged, const Plan& plan) {
  std::vector<std::string> parts;
  for (const Action& action : arranged) parts.push_back("before it, " + action.Describe());
  for (const auto& [event, actions] : plan) {
    for (const Action& action : actions) parts.push_back(event + ": " + action.Describe());
  }
  return parts.empty() ? "no changes" : fmt::format("{}", fmt::join(parts, "; "));
}

// After every frame: the events heard in their order, the cameras left alive and on, and each
// camera's colour where it drew, processed once, as the rules say.
TEST_F(CameraStackSequences, EachCameraIsJudgedAsItsTurnComes) {
  for (const std::uint64_t seed : SequenceSeeds(300)) {
    RandomSequence sequence(seed);
    std::vector<int> listed = {1, 2, 3};
    std::shuffle(listed.begin(), listed.end(), sequence.random());
    if (sequence.Chance(0.3)) listed.push_back(sequence.Between(1, kCameras - 1));
    Build(listed);
    std::vector<std::string> names;
    for (const int each : listed) names.emplace_back(kNames[each]);
    sequence.Step("the stack lists " + Describe(names));
    States model;
    std::string failure;
    const int frames = sequence.Between(2, 6);
    for (int frame = 1; frame <= frames && failure.empty(); ++frame) {
      const std::vector<Action> arranged = Arrange(sequence, model);
      const Plan plan = RandomPlan(sequence);
      sequence.Step(fmt::format("frame {}: {}", frame, Describe(arranged, plan)));
      for (const Action& action : arranged) {
        Apply(action);
        model.Apply(action);
      }

      const std::vector<std::string> heard = Draw(plan);
      const Frame expected = Expect(model, listed, plan);
      sequence.Note(" -> " + Describe(heard));
      if (heard != expected.events) {
        failure = fmt::format("heard {}\nexpected {}", Describe(heard), Describe(expected.events));
        break;
      }
      const States seen = Seen();
      if (!seen.Matches(model)) {
        failure = "the cameras are not as their changes left them";
        break;
      }
      if (!expected.drew[0]) continue;
      for (int each = 0; each < kCameras; ++each) {
        const Color wanted = Processed(expected.drew[each] ? kColors[each] : kColors[0]);
        const Color seenThere = At(kPlaces[each].x, kPlaces[each].y);
        if (!LooksLike(wanted).Matches(seenThere)) {
          failure = fmt::format(
              "where {} draws: ({:.3f}, {:.3f}, {:.3f}), not ({:.3f}, {:.3f}, {:.3f})",
              kNames[each], seenThere.r, seenThere.g, seenThere.b, wanted.r, wanted.g, wanted.b);
        }
      }
    }
    TearDownStack();
    if (!failure.empty()) ADD_FAILURE() << failure << "\n" << sequence.Replay();
  }
}

}  // namespace
}  // namespace kr
