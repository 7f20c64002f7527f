#include <numeric>

#include "bindings/library/list_family.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"
#include "bindings/wrap/toys.h"

namespace kr {
namespace {

using namespace toys;

/// Has no row, so scripts see it through its interface only.
class Whistle : public Extends<Whistle, Object, INoisy> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Toys.Whistle", Module::Game);

  String Noise(int) const override { return "peep"; }
};

struct Shop {
  static constexpr TypeDecl kType = DeclareStaticClass("Toys.Shop", Module::Game);

  static bool Trade(bool fail, Out<Ref<Toy>> toy, Out<Point> place, String& note, int& coins) {
    toy = New<Car>("traded");
    place = {1, 2};
    note = note + "?";
    coins += 1;
    if (fail) throw InvalidOperationException("no deal");
    return true;
  }

  static std::vector<String> Spell(const std::vector<int>& numbers) {
    return {NumberText(int64_t{std::accumulate(numbers.begin(), numbers.end(), 0)}), nullptr};
  }
};

void Describe(Wrap<Point>& w) {
  w.Field<&Point::x>("x");
  w.Field<&Point::y>("y");
  w.Property<&Point::secret>("secret");
  w.Method<&Point::Shift>("Shift");
  w.Operator("op_Addition", [](Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; });
}

void Describe(Wrap<Label>& w) {
  w.Constructor([](const String& text) { return Label{text}; });
  w.Method<&Label::RenameAndFail>("RenameAndFail");
  w.Field<&Label::text>("text");
  w.Field<&Label::bold>("bold");
}

void Describe(Wrap<INoisy>& w) {
  w.Method<&INoisy::Noise>("Noise");
}

void Describe(Wrap<Toy>& w) {
  w.Method("Play",
           [](const Ref<Toy>& self) { return self->played(self, self->position, "é", true); });
  w.Method("Destroy", [](Toy& self) { EngineObject::DestroyImmediate(&self); });
  w.Property<&Toy::wheels>("wheels").Abstract();
  w.Property<&Toy::name, &Toy::setName>("name");
  w.AutoProperty<&Toy::size>("size");
  w.Field<&Toy::made>("made");
  w.Field<&Toy::position>("position");
  w.Field<&Toy::label>("label");
  w.Field<&Toy::partner>("partner");
  w.Field<&Toy::tag>("tag");
  w.Field<&Toy::scores>("scores");
  w.Field<&Toy::price>("price");
  w.Field<&Toy::day>("day");
  w.Field<&Toy::played>("handler");
  w.Indexer([](Toy& self, int index) -> int { return self.scores[index]; },
            [](Toy& self, int index, int score) { self.scores[index] = score; });
  w.Event<&Toy::played>("played");
}

void Describe(Wrap<Car>& w) {
  w.Constructor<>();
  w.Constructor<const String&>();
}

void Describe(Wrap<std::optional<float>>& w) {
  w.Constructor<float>();
  w.Property("Value", [](const std::optional<float>& self) { return self.value(); });
}

void Describe(Wrap<Shop>& w) {
  w.Static<&Shop::Trade>("Trade");
  w.Static<&Shop::Spell>("Spell");
  w.Static("Whistle", []() -> Ref<INoisy> { return New<Whistle>(); });
  w.Static("Doubler", []() -> Func<int, int> { return [](int number) { return 2 * number; }; });
  w.Static("TypeOf", [](Toy& toy) -> const Type& { return toy.GetType(); });
  w.Static("NameOf", [](const Type& type) { return type.fullName(); });
  w.Static("Lose", [](RefOrZero<int>) { throw InvalidOperationException("lost"); });
  w.Extension("Listen", [](const INoisy& noisy) { return noisy.Noise(2); });
}

void AddToyRows(Rows& rows) {
  rows.setGroup(Group::Framework);
  rows.Add<Point>(Describe);
  rows.Add<Label>(Describe);
  rows.Add<INoisy>(Describe);
  rows.Add<Toy>(Describe);
  rows.Add<Car>(Describe);
  rows.Add<std::optional<float>>(Describe);
  rows.Add<Shop>(Describe);
  AddDelegate<Toy::Played>(rows);
  AddDelegate<Func<int, int>>(rows);
  AddList<Point>(rows);
}

}  // namespace

const Rows& InstallBindings() {
  return AutoStaticCodeRegister::Install(AddToyRows);
}

}  // namespace kr
