#include "bindings/wrap/signature_number.h"

#include <fmt/format.h>

#include <unordered_map>

#include "bridge/type_extensions.h"

namespace kr {
namespace {

/// Numbers that the script assemblies fix for a signature, whichever class has it.
const std::unordered_map<std::string_view, uint32_t> kFixedNumbers = {
    {"new()", 2142046568},
    {"new(int)", 141545816},
    {"field bool", 2907536540},
    {"field float", 1849612139},
    {"field int", 3802662998},
    {"field string", 4259967470},
    {"field ulong", 1994391843},
    {"field Engine.Color", 852446001},
    {"field Engine.GameObject", 1738869666},
    {"field object", 3910065990},
    {"field char[]", 4274210717},
    {"field float[]", 3330094497},
    {"field Engine.Quaternion", 3919836870},
    {"field Engine.Transform", 159054454},
    {"field Engine.Vector3", 3966164038},
    {"field Engine.Vector3[]", 1599516675},
    {"void OnPointerClick(Engine.Events.PointerEventData)", 3788237312},
    {"void OnPointerDown(Engine.Events.PointerEventData)", 411052871},
    {"void OnPointerUp(Engine.Events.PointerEventData)", 3485817726},
    {"void OnPointerEnter(Engine.Events.PointerEventData)", 3776748079},
    {"void OnPointerExit(Engine.Events.PointerEventData)", 2177624655},
    {"void OnBeginDrag(Engine.Events.PointerEventData)", 3922827202},
    {"void OnDrag(Engine.Events.PointerEventData)", 1335837627},
    {"void OnEndDrag(Engine.Events.PointerEventData)", 1373506713},
    {"void OnSelect(Engine.Events.EventData)", 75181288},
    {"void OnDeselect(Engine.Events.EventData)", 536298629},
    {"void OnSubmit(Engine.Events.EventData)", 1463906452},
    {"void OnMove(Engine.Events.AxisEventData)", 177465982},
    {"Engine.Material GetModifiedMaterial(Engine.Material)", 2024560802},
    {"void RecalculateMasking()", 3109411414},
    {"void Rebuild(Engine.UI.CanvasUpdateStage)", 4274957273},
    {"void LayoutComplete()", 4146180645},
    {"void GraphicUpdateComplete()", 2676463375},
    {"bool IsDestroyed()", 2555357924},
    {"void RecalculateClipping()", 3100017927},
    {"void Cull(Engine.Rect, bool)", 551048288},
    {"void SetClipRect(Engine.Rect, bool)", 3929144542},
    {"void SetClipSoftness(Engine.Vector2)", 529414718},
    {"void CalculateLayoutInputHorizontal()", 1348906651},
    {"void CalculateLayoutInputVertical()", 3824878081},
    {"bool IsRaycastLocationValid(Engine.Vector2, Engine.Camera)", 988799111},
    {"get int layoutPriority", 1185993215},
    {"get float minWidth", 181763706},
    {"get float minHeight", 2777775721},
    {"get float flexibleWidth", 4238198828},
    {"get float flexibleHeight", 4195303564},
    {"get float preferredWidth", 2318738207},
    {"get float preferredHeight", 3002240050},
    {"void Clear()", 3600838187},
    {"bool Remove(string)", 2223182764},
    {"get int Count", 1858697885},
    {"void Invoke()", 1395982135},
    {"void Invoke(int)", 3366107528},
    {"void Invoke(float)", 4252521015},
    {"void Invoke(Korvalith.AssetConfig)", 584534306},
    {"string ToString()", 2966643020},
    {"bool Equals(object)", 4014159541},
    {"int GetHashCode()", 4130518290},
    {"void Dispose()", 1818016486},
    {"field Engine.Material", 675478045},
    {"field Engine.Camera", 3748189463},
    {"field Engine.Sprite", 1274637113},
    {"field Engine.Sprite[]", 3869344812},
    {"field Engine.UI.Image", 3822701062},
    {"field Engine.UI.Scrollbar", 3981595926},
    {"field Engine.UI.Text", 67301927},

    // Members of lists, whose one declaration serves every element type.
    {"void Add(Skeletal.BoneData)", 2052548497},
    {"Skeletal.GrowableList<Skeletal.BoneData> Resize(int)", 797154429},
    {"int BinarySearch(Skeletal.BoneData)", 1584723273},
    {"bool Contains(Skeletal.BoneData)", 88945795},
    {"void CopyTo(Skeletal.BoneData[])", 4061252643},
    {"void CopyTo(Skeletal.BoneData[], int)", 1864375779},
    {"void CopyTo(int, Skeletal.BoneData[], int, int)", 1550367041},
    {"bool Exists(System.Predicate<Skeletal.BoneData>)", 300273357},
    {"Skeletal.BoneData Find(System.Predicate<Skeletal.BoneData>)", 1372137627},
    {"Skeletal.GrowableList<Skeletal.BoneData> FindAll(System.Predicate<Skeletal.BoneData>)",
     2237196975},
    {"int FindIndex(System.Predicate<Skeletal.BoneData>)", 3877717044},
    {"int FindIndex(int, System.Predicate<Skeletal.BoneData>)", 3428622433},
    {"int FindIndex(int, int, System.Predicate<Skeletal.BoneData>)", 32304754},
    {"Skeletal.BoneData FindLast(System.Predicate<Skeletal.BoneData>)", 2949619055},
    {"int FindLastIndex(System.Predicate<Skeletal.BoneData>)", 1442464575},
    {"int FindLastIndex(int, System.Predicate<Skeletal.BoneData>)", 980395849},
    {"int FindLastIndex(int, int, System.Predicate<Skeletal.BoneData>)", 1035735801},
    {"void ForEach(System.Action<Skeletal.BoneData>)", 3442068536},
    {"Skeletal.GrowableList<Skeletal.BoneData> GetRange(int, int)", 1126203969},
    {"int IndexOf(Skeletal.BoneData)", 1693055338},
    {"int IndexOf(Skeletal.BoneData, int)", 2911827342},
    {"int IndexOf(Skeletal.BoneData, int, int)", 3785597418},
    {"void Insert(int, Skeletal.BoneData)", 353861016},
    {"int LastIndexOf(Skeletal.BoneData)", 1731126815},
    {"int LastIndexOf(Skeletal.BoneData, int)", 91254934},
    {"int LastIndexOf(Skeletal.BoneData, int, int)", 3827193965},
    {"bool Remove(Skeletal.BoneData)", 4104591661},
    {"int RemoveAll(System.Predicate<Skeletal.BoneData>)", 1088803324},
    {"Skeletal.BoneData RemoveLast()", 322673964},
    {"void Sort(System.Comparison<Skeletal.BoneData>)", 540283820},
    {"Skeletal.BoneData[] ToArray()", 1746027223},
    {"bool TrueForAll(System.Predicate<Skeletal.BoneData>)", 773148886},
    {"field Skeletal.BoneData[]", 2185381833},
    {"field Skeletal.Scene.SubmeshInstruction[]", 3499537421},
    {"field Skeletal.Animation[]", 570915127},
    {"field Skeletal.ITimeline[]", 1794004479},
    {"field Skeletal.TrackEntry[]", 1235987848},
    {"field Skeletal.KeyedEvent[]", 3082081917},
    {"void Add(float)", 437919755},
    {"Skeletal.GrowableList<float> FindAll(System.Predicate<float>)", 902470239},
    {"System.Collections.Generic.List<float> FindAll(System.Predicate<float>)", 2901761606},
};

std::string Spell(const Slot& slot) {
  const std::string name = TypeExtensions::GetFriendlyName(slot.type(), false);
  if (slot.passing == Passing::Copied) return "params " + name;
  return slot.passing == Passing::Out || slot.passing == Passing::Ref ? name + "&" : name;
}

std::string Spell(std::span<const Slot> slots) {
  std::vector<std::string> names;
  for (const Slot& slot : slots) names.push_back(Spell(slot));
  return fmt::to_string(fmt::join(names, ", "));
}

std::string SignatureText(const BoundMember& member, const BoundCall& call) {
  const bool isFirst = &call == &member.first;
  const std::span<const Slot> parameters = call.signature->parameters;
  const std::string result = Spell(call.signature->result);
  const auto value = [&] { return isFirst ? result : Spell(parameters.back()); };

  switch (member.kind) {
    case MemberKind::Constructor:
      return fmt::format("new({})", Spell(parameters));
    case MemberKind::Property:
      return fmt::format("{} {} {}", isFirst ? "get" : "set", value(), member.name);
    case MemberKind::Field:
      return fmt::format("field {}", value());
    case MemberKind::Indexer:
      return fmt::format("{} this[{}]", value(),
                         Spell(parameters.first(parameters.size() - !isFirst)));
    case MemberKind::Event:
      return fmt::format("{} {} {}", isFirst ? "add" : "remove", Spell(parameters), member.name);
    default:
      return fmt::format("{} {}({})", result, member.name, Spell(parameters));
  }
}

uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
  return hash;
}

}  // namespace

uint32_t SignatureNumber(const BoundMember& member, const BoundCall& call) {
  const std::string text = SignatureText(member, call);
  const auto fixed = kFixedNumbers.find(text);
  return fixed != kFixedNumbers.end() ? fixed->second : Fnv1a(text);
}

}  // namespace kr
