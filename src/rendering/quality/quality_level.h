#pragma once

#include "base/type_decl.h"

namespace kr {

/// The engine's quality index.
enum class EnQualityLevel { Unknown = -1, Low, MediumLow, Medium, MediumHigh, High };
constexpr TypeDecl DeclareType(EnQualityLevel) {
  return DeclareEnum("Korvalith.Rendering.EnQualityLevel", Module::Rendering, 4);
}

/// A set of levels; a level's value is the number of its bit.
enum class QualityLevelFlags {
  Low = 1,
  MediumLow = 2,
  Medium = 4,
  MediumHigh = 8,
  High = 16,
  All = 31,
};
constexpr TypeDecl DeclareType(QualityLevelFlags) {
  return DeclareEnum("Korvalith.Rendering.QualityLevelFlags", Module::Rendering, 31);
}

}  // namespace kr
