#include <numeric>
#include <thread>

#include "base/arithmetic.h"
#include "bindings/library/list_family.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"
#include "bindings/wrap/toys.h"
#include "bindings/wrap/trailing_defaults.h"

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
  w.Method<&Point::Shift>("Shift(by)");
  w.Operator("op_Addition(a, b)", [](Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; });
}

void Describe(Wrap<Tile>& w) {
  w.Field<&Tile::column>("column");
  w.Field<&Tile::row>("row");
}

void Describe(Wrap<Label>& w) {
  w.Constructor("(text)", [](const String& text) { return Label{text}; });
  w.Method<&Label::RenameAndFail>("RenameAndFail(newText)");
  w.Field<&Label::text>("text");
  w.Field<&Label::bold>("bold");
}

void Describe(Wrap<INoisy>& w) {
  w.Method<&INoisy::Noise>("Noise(times)");
}

void Describe(Wrap<Toy>& w) {
  w.Method("Play",
           [](const Ref<Toy>& self) { return self->played(self, self->position, "é", true); });
  w.Method("Destroy", [](Toy& self) { EngineObject::DestroyImmediate(&self); });
  w.Method("Greet(first, second)", [](Toy&, const Ref<Object>&, const Ref<Object>&) {});
  StaticWithDefaults<10, 100>(w, "Sum(first, second, third)", [](int first, int second, int third) {
    return first + second + third;
  });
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
  w.Indexer(
      "[index]", [](Toy& self, int index) -> int { return self.scores[index]; },
      [](Toy& self, int index, int score) { self.scores[index] = score; });
  w.Event<&Toy::played>("played");
}

void Describe(Wrap<Car>& w) {
  w.Constructor<>();
  w.Constructor<const String&>("(title)");
}

void Describe(Wrap<std::optional<float>>& w) {
  w.Constructor<float>("(value)");
  w.Property("Value", [](const std::optional<float>& self) { return self.value(); });
}

void Describe(Wrap<Shop>& w) {
  w.Static<&Shop::Trade>("Trade(fail, toy, place, note, coins)");
  w.Static<&Shop::Spell>("Spell(numbers)");
  w.Static("Whistle", []() -> Ref<INoisy> { return New<Whistle>(); });
  w.Static("Doubler", []() -> Func<int, int> { return [](int number) { return 2 * number; }; });
  w.Static("TypeOf(toy)", [](Toy& toy) -> const Type& { return toy.GetType(); });
  w.Static("NameOf(type)", [](const Type& type) { return type.fullName(); });
  w.Static("Lose(count)", [](RefOrZero<int>) { throw InvalidOperationException("lost"); });
  w.Static("Nudge(place)", [](Point& place) { place.y += 1; });
  w.Static("Below(tile)", [](Tile& tile) { return Tile{tile.column, tile.row + 1}; });
  w.Extension("Listen(noisy)", [](const INoisy& noisy) { return noisy.Noise(2); });
}

/// Hands a script what needs a view: an interface, a covariant array and a host delegate.
using Parade = NamedDelegate<"Toys.Parade", Module::Game,
                             String(Ref<INoisy>, Array<Ref<Toy>>, Func<int, int>)>;
using Stopwatch = Func<double, char16_t, Size, Label, int64_t>;
/// One object, seen through three declared types.
using Witness = Action<Ref<Toy>, Ref<Object>, Ref<INoisy>>;

struct Fair {
  static constexpr TypeDecl kType = DeclareStaticClass("Toys.Fair", Module::Game);

  static String March(const Parade& parade, const Ref<Object>& leader,
                      const Array<Ref<Car>>& cars) {
    return parade(Cast<INoisy>(leader), cars, [](int number) { return -number; });
  }

  static int64_t Fourteen(int8_t a, uint8_t b, int16_t c, uint16_t d, int e, uint32_t f, int64_t g,
                          uint64_t h, float i, double j, bool k, char16_t l, Point m,
                          const String& n) {
    return a + b + c + d + e + int64_t{f} + g + h + ToInt(i + j + m.y) + k + l + n.text().size();
  }
};

void Describe(Wrap<Fair>& w) {
  w.Static<&Fair::March>("March(parade, leader, cars)");
  w.Static<&Fair::Fourteen>("Fourteen(a, b, c, d, e, f, g, h, i, j, k, l, m, n)");
  w.Static("Stranger", []() -> Ref<Object> { return New<Whistle>(); });
  w.Static("Band", []() -> std::vector<Ref<INoisy>> { return {New<Whistle>(), New<Car>()}; });
  w.Static("Time(watch)",
           [](const Stopwatch& watch) { return watch(0.5, u'€', Size::Large, {"lap"}); });
  w.Static("Call(callback)", [](const Action<>& callback) { callback(); });
  w.Static("Witness(witness)", [](const Witness& witness) {
    const Ref<Car> car = New<Car>("gone");
    EngineObject::DestroyImmediate(car.get());
    witness(car, car, car);
  });
  w.Static("Letter(letter)", [](const Func<char16_t>& letter) { return int{letter()}; });
  w.Static("Aim(aim)", [](const Func<Point>& aim) { return aim(); });
  w.Static("ShowTwice(show)", [](const Action<Label>& show) {
    const Label label{"shown"};
    show(label);
    show(label);
    return label.text;
  });
  w.Static("CallFromWorker(callback, question)",
           [](const Action<>& callback, const Func<int, int>& question) {
             int answer = -1;
             std::thread([&] {
               callback();
               answer = question(1);
             }).join();
             return answer;
           });
  w.Static("ShowFromWorker(show)",
           [](const Action<Label>& show) { std::thread([&] { show(Label{"far"}); }).join(); });
  w.Static("TimeFromWorker(watch)", [](const Stopwatch& watch) {
    int64_t answer = -1;
    std::thread([&] { answer = watch(0.5, u'€', Size::Large, {"far"}); }).join();
    return answer;
  });
  w.Static("Flip(flag, numbers, noisy, label)",
           [](bool& flag, Out<Array<int>> numbers, Out<Ref<INoisy>> noisy, Label& label) {
             flag = !flag;
             numbers = Array<int>::Of({4});
             noisy = New<Whistle>();
             label.bold = true;
           });
}

void AddToyRows(Rows& rows) {
  rows.setGroup(Group::Framework);
  rows.Add<Point>(Describe);
  rows.Add<Tile>(Describe);
  rows.Add<Label>(Describe);
  rows.Add<INoisy>(Describe);
  rows.Add<Toy>(Describe);
  rows.Add<Car>(Describe);
  rows.Add<std::optional<float>>(Describe);
  rows.Add<Shop>(Describe);
  rows.Add<Fair>(Describe);
  AddDelegate<Parade>(rows, "(leader, marchers, pace)");
  AddDelegate<Stopwatch>(rows, "(seconds, mark, size, label)");
  AddDelegate<Action<>>(rows);
  AddDelegate<Toy::Played>(rows, "(toy, where, sound, loud)");
  AddDelegate<Func<int, int>>(rows, "(step)");
  AddDelegate<Witness>(rows, "(asToy, asObject, asNoisy)");
  AddDelegate<Func<char16_t>>(rows);
  AddDelegate<Func<Point>>(rows);
  AddDelegate<Action<Label>>(rows, "(label)");
  AddDelegate<Func<Label>>(rows);
  rows.AddScriptValue<Ghost>();
  AddList<Point>(rows);
}

}  // namespace

const Rows& InstallBindings() {
  return AutoStaticCodeRegister::Install(AddToyRows);
}

}  // namespace kr
