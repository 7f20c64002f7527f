/*
 * Builds the animations of a skeleton file and adds them to its data. Each animation gets its own
 * TimelineReader, which picks a reading method by the keyed property, resolves names through the
 * file's indexes and takes the keys through ReadKeys. ReadKeys also tracks the latest key time,
 * which serves as the duration when the file gives none. Bones, slots, skins, constraints and
 * events must already be read, since timelines refer to them.
 */
#include "platform/packages/skeletal/loading/animation_reader.h"

#include "platform/packages/skeletal/animation/curve_timelines.h"
#include "platform/packages/skeletal/animation/discrete_timelines.h"

namespace kr::skeletal {
namespace {

Easing ReadEasing(Json json) {
  if (json.isNull()) return {};
  if (json.isText() && json.AsText() == "Step") return {Easing::Shape::Step, {}, {}};
  // Any other text leaves no handles, so the check below refuses it with the same message as a
  // list of the wrong length.
  const std::vector<float> handles = json.isText() ? std::vector<float>() : ReadFloats(json);
  Expect(handles.size() == 4, "An easing is \"Step\" or x and y of two handles.");
  return {Easing::Shape::Curved, {handles[0], handles[1]}, {handles[2], handles[3]}};
}

/// Reads the timelines of one animation, and notes when the last of them ends.
class TimelineReader {
 public:
  explicit TimelineReader(const FileContext& file) : file_(file), data_(*file.data) {}

  float lastKeyTime() const { return lastKeyTime_; }

  Ref<Timeline> Read(Json json) {
    // Checked first because ReadEnum would turn a missing property into the enumerator of value
    // zero without complaint.
    ReadRequiredText(json, "property");
    const auto property = ReadEnum<KeyedProperty>(json["property"]);
    switch (property) {
      case KeyedProperty::Deform:
        return ReadDeform(json);
      case KeyedProperty::Attachment:
        return ReadAttachments(json);
      case KeyedProperty::DrawOrder:
        return ReadDrawOrder(json);
      case KeyedProperty::Events:
        return ReadEvents(json);
      default:
        return ReadValues(json, property);
    }
  }

 private:
  void ReadKeys(Json timeline, FunctionRef<void(float time, Json key)> read) {
    // Starting from 0 refuses a negative first key. Equal times pass: 0, 0.5, 0.5 is accepted,
    // 0.5, 0.2 is not.
    float previous = 0;
    for (const Json key : timeline["keys"].items()) {
      const float time = key["at"].AsFloat();
      Expect(time >= previous, "Keys must be in order of time, from 0 on.");
      read(time, key);
      previous = time;
    }
    lastKeyTime_ = std::max(lastKeyTime_, previous);
  }

  void ReadCurve(Json timeline, float scale, KeyCurve& curve) {
    ReadKeys(timeline, [&](float time, Json key) {
      std::vector<float> values = ReadFloats(key["value"]);
      for (float& value : values) value *= scale;
      curve.Add(time, values, ReadEasing(key["easing"]));
    });
  }

  template <class T>
  static int IndexIn(const NameIndex<T>& names, Json timeline, std::string_view kind) {
    const String name = ReadRequiredText(timeline, "of");
    const int index = names.IndexOf(name);
    if (index < 0) ThrowNotFound(kind, name);
    return index;
  }

  // Relies on the order in which KeyedProperty declares its values: those up to Shear belong to
  // bones, the next ones up to SecondColor to slots. Read must first take out the properties that
  // have readers of their own, since whatever matches no test here is looked up as a path
  // constraint.
  int IndexOfSubject(Json timeline, KeyedProperty property) const {
    using enum KeyedProperty;
    if (property <= Shear) return IndexIn(file_.boneNames, timeline, "bone");
    if (property <= SecondColor) return IndexIn(file_.slotNames, timeline, "slot");
    if (property == IkMix) return IndexIn(file_.ikNames, timeline, "IK constraint");
    if (property == TransformMixes) {
      return IndexIn(file_.transformNames, timeline, "transform constraint");
    }
    return IndexIn(file_.pathNames, timeline, "path constraint");
  }

  // Tells whether keyed values scale with the file. The index fits pathConstraints only for path
  // properties, because IndexOfSubject then took it from that list. With a Percent mode the values
  // stay as written, just as ReadPath leaves the constraint's own settings.
  bool IsLength(KeyedProperty property, int index) const {
    if (property == KeyedProperty::PathPosition) {
      return data_.pathConstraints[index]->positionMode != PositionMode::Percent;
    }
    if (property == KeyedProperty::PathSpacing) {
      return data_.pathConstraints[index]->spacingMode != SpacingMode::Percent;
    }
    return property == KeyedProperty::Position;
  }

  Ref<Timeline> ReadValues(Json json, KeyedProperty property) {
    const int index = IndexOfSubject(json, property);
    const auto timeline = New<ValueTimeline>(property, index);
    ReadCurve(json, IsLength(property, index) ? file_.scale : 1, timeline->keys);
    return timeline;
  }

  Ref<Timeline> ReadDeform(Json json) {
    const Ref<SlotData> slot = file_.SlotNamed(json, "of");
    const auto timeline = New<DeformTimeline>(
        slot->index(), file_.AttachmentNamed<VertexAttachment>(json, "attachment", *slot));
    ReadCurve(json, file_.scale, timeline->keys);
    return timeline;
  }

  Ref<Timeline> ReadAttachments(Json json) {
    const auto timeline = New<AttachmentTimeline>(file_.SlotNamed(json, "of")->index());
    ReadKeys(json, [&](float time, Json key) {
      timeline->keys.push_back({time, ReadText(key["value"])});
    });
    return timeline;
  }

  Ref<Timeline> ReadDrawOrder(Json json) {
    const int slots = data_.slots->count();
    const auto timeline = New<DrawOrderTimeline>();
    ReadKeys(json, [&](float time, Json key) {
      std::vector<int> order;
      std::vector<bool> named(slots);
      // Counting alone would not catch a repeat. With three slots, 2, 0, 0 has the right length
      // but names slot 0 twice, while 2, 0 repeats nothing but is too short. An empty order
      // passes.
      bool once = true;
      for (const Json name : key["value"].items()) {
        const int slot = file_.slotNames.Get(name.AsText(), "slot")->index();
        once = once && !named[slot];
        named[slot] = true;
        order.push_back(slot);
      }
      Expect(order.empty() || (once && std::ssize(order) == slots),
             "A draw order must name every slot once.");
      timeline->keys.push_back({time, std::move(order)});
    });
    return timeline;
  }

  Ref<Timeline> ReadEvents(Json json) {
    const auto timeline = New<EventTimeline>();
    ReadKeys(json, [&](float time, Json key) {
      const auto event =
          New<KeyedEvent>(time, file_.eventNames.Get(ReadRequiredText(key, "value"), "event"));
      // Fields that the key leaves out keep the values the new event already holds.
      event->payload = ReadPayload(key, event->payload);
      timeline->keys.push_back(event);
    });
    return timeline;
  }

  const FileContext& file_;
  const SkeletonData& data_;
  float lastKeyTime_ = 0;
};

}  // namespace

void ReadAnimations(Json animations, const FileContext& file) {
  ReadNamed(animations, "animation", [&](Json json, const String& name) {
    TimelineReader reader(file);
    const auto timelines = NewListOf<ITimeline>();
    for (const Json timeline : json["timelines"].items()) {
      Reading("timeline", timeline["property"].AsText(), [&] {
        const Ref<Timeline> read = reader.Read(timeline);
        // A change of attachment clears the deformation, so it must come first.
        const bool isAttachment = read->property() == KeyedProperty::Attachment;
        // Each attachment timeline goes to the front, so several end up in reverse order:
        // Position, Attachment A, Deform, Attachment B becomes B, A, Position, Deform.
        timelines->Insert(isAttachment ? 0 : timelines->count(), read);
      });
    }
    // A duration in the file wins, even one shorter than the last key.
    const float duration = json["duration"].AsFloat(reader.lastKeyTime());
    Expect(duration >= 0, "A duration cannot be negative.");
    file.data->animations->Add(New<Animation>(name, timelines, duration));
  });
}

// Serves both the events of the skeleton and their keys. The text is tested for null here because
// ReadText would return null for a missing one and lose the fallback.
EventPayload ReadPayload(Json json, const EventPayload& fallback) {
  return {json["intValue"].AsInt(fallback.intValue),
          json["floatValue"].AsFloat(fallback.floatValue),
          json["stringValue"].isNull() ? fallback.stringValue : ReadText(json["stringValue"]),
          json["volume"].AsFloat(fallback.volume), json["balance"].AsFloat(fallback.balance)};
}

}  // namespace kr::skeletal
