/*
 * Declares a small family of reflected types for the tests: an enumeration with a negative value
 * and a gap, an interface, a base class, and a class that derives from both.
 */
#pragma once

#include "base/list.h"
#include "base/members.h"

namespace kr {

enum class Diet { Unknown = -1, Plants, Meat, Everything = 256 };

constexpr TypeDecl DeclareType(Diet) {
  return DeclareEnum("Zoo.Animal+Diet", Module::Game);
}

class IPet : public Interface<IPet> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Zoo.IPet", Module::Game);

  virtual int tricks() const = 0;
};

class Animal : public Extends<Animal> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Animal", Module::Game);

  static void Reflect(MemberTable& members) {
    members.Field<&Animal::legs>("legs");
    members.Method<&Animal::Swap>("Swap");
  }

  void Grow() { ++legs; }
  // Returns the new number of legs and leaves the old one in other: with 3 legs and other at 5 it
  // gives 5, and other becomes 3.
  int Swap(int& other) { return legs = std::exchange(other, legs); }

  int legs = 4;
  Ref<Animal> next;
};

class Dog : public Extends<Dog, Animal, IPet> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Zoo.Dog", Module::Game);

  int tricks() const override { return 3; }
};

}  // namespace kr
