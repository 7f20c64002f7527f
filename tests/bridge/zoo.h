#pragma once

// Host types without bindings. scripts/Zoo.cs mirrors some of them by hand.

#include "base/array.h"
#include "base/delegate.h"
#include "base/members.h"

namespace kr::zoo {

enum class Mood : int16_t { Calm, Cross };
constexpr TypeDecl DeclareType(Mood) {
  return DeclareEnum("Zoo.Animal+Mood", Module::Game);
}

struct Spot {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Zoo.Spot", Module::Game);
  float x = 0;
  float y = 0;
};

/// The scripts' own is wider, as if they were built against an older layout.
struct Stamp {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Zoo.Stamp", Module::Game);
  int32_t day = 0;
};

/// The scripts have no class for it.
struct Paw {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Zoo.Paw", Module::Game);
  int32_t toes = 4;
};

struct Tag {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Zoo.Tag", Module::Game);
  static void Reflect(MemberTable& members) { members.Field<&Tag::text>("text"); }
  String text;
};

class ITame : public Interface<ITame> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Zoo.ITame", Module::Game);
};

class Animal : public Extends<Animal> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Animal", Module::Game);
  static void Reflect(MemberTable& members);

  explicit Animal(int age = 0);
  ~Animal() override { --alive; }

  static inline int alive = 0;
  int age;
};

/// The scripts have no class for these three, nor for `Pet`.
class Cub : public Extends<Cub, Animal> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Cub", Module::Game);
};

class Robot : public Extends<Robot, Object, ITame> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Robot", Module::Game);
};

/// Has no class of its own, but a base and an interface that do.
class Pet : public Extends<Pet, Animal, ITame> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Pet", Module::Game);
};

class Descending : public Extends<Descending> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Descending", Module::Game);
  static void Reflect(MemberTable& members);
};

/// What the scripts ask of the host.
struct Keeper {
  static constexpr TypeDecl kType = DeclareStaticClass("Zoo.Keeper", Module::Game);
  static void Reflect(MemberTable& members);

  static inline Ref<Object> kept;
};

/// Makes the types above known by name, and enters a registry of three delegate types.
void Open();

}  // namespace kr::zoo
