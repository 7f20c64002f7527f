#pragma once

#include "base/list.h"
#include "base/out.h"
#include "platform/engine/scene/engine_object.h"

// One type of each kind that can cross to the scripts.

namespace kr::toys {

enum class Size : uint8_t { Small, Large = 128 };
enum class Day { Monday, Tuesday };

constexpr TypeDecl DeclareType(Size) {
  return DeclareEnum("Toys.Toy+Size", Module::Game);
}

constexpr TypeDecl DeclareType(Day) {
  return DeclareBoxedEnum("Toys.Day", Module::Game);
}

struct Point {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Toys.Point", Module::Game);

  void Shift(float by) { x += by; }

  float x = 0;
  float y = 0;
  int secret = 7;
};

/// A struct with nothing hidden, whose script layout no test changes.
struct Tile {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Toys.Tile", Module::Game);

  int column = 0;
  int row = 0;
};

/// A struct that the scripts would have to bring themselves, and do not.
struct Ghost {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Toys.Ghost", Module::Game);

  int haunts = 0;
};

struct Label {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Toys.Label", Module::Game);

  void RenameAndFail(const String& newText) {
    text = newText;
    throw InvalidOperationException("too late");
  }

  String text;
  bool bold = false;
};

class INoisy : public Interface<INoisy> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Toys.INoisy", Module::Game);

  virtual String Noise(int times) const = 0;
};

class Toy : public Extends<Toy, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Toys.Toy", Module::Game);
  using Played = NamedDelegate<"Toys.Toy+Played", Module::Game, int(Ref<Toy>, Point, String, bool)>;

  virtual int wheels() const = 0;

  static inline int made = 0;
  Size size = Size::Small;
  Point position;
  Label label;
  Ref<Toy> partner;
  Ref<Object> tag;
  Array<int> scores;
  std::optional<float> price;
  Day day = Day::Monday;
  Played played;
};

class Car : public Extends<Car, Toy, INoisy> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Toys.Car", Module::Game);

  explicit Car(const String& title = "") {
    setName(title);
    ++made;
  }

  int wheels() const override { return 4; }
  String Noise(int times) const override { return "vroom" + std::string(times, '!'); }
};

}  // namespace kr::toys
