#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kr {

/// A parameter as a header writes it. `name` is empty where the header leaves it out.
struct WrittenParameter {
  std::string type;
  std::string name;
};

/// A constructor or member function as a header writes it.
struct WrittenDeclaration {
  std::string file;
  std::string className;
  /// Its own and those of the classes around it, which stand for any type.
  std::vector<std::string> templateParameters;
  std::vector<WrittenParameter> parameters;
};

/// The constructors and member functions that a set of headers declare, by class and name. It
/// reads headers as text, well enough for the classes of this tree: comments, literals, bodies
/// and macros are skipped, and whatever it cannot read is left out rather than guessed.
class HostDeclarations {
 public:
  /// Reads every header below `folder`, and names each by its path below `root`.
  void ReadFolder(const std::filesystem::path& root, const std::filesystem::path& folder);
  void ReadText(std::string_view file, std::string_view text);

  /// Those that the class `className` declares under `member`, or if it declares none, those of
  /// the nearest base class that does. A class is named without its namespace or outer class.
  std::vector<const WrittenDeclaration*> Find(const std::string& className,
                                              const std::string& member) const;

  /// Whether the parameter at `index` has the type that the compiler spells `type`, once the
  /// header's aliases are replaced and with its template parameters standing for any type.
  bool Accepts(const WrittenDeclaration& declared, size_t index, std::string_view type) const;

 private:
  struct Class {
    std::vector<std::string> bases;
    std::map<std::string, std::vector<WrittenDeclaration>> members;
    std::map<std::string, std::string> aliases;
  };

  /// `type` with the aliases that a class and its bases see, or those of a namespace, replaced.
  std::string Resolved(const std::string& className, const std::string& type) const;

  std::map<std::string, Class> classes_;
  std::map<std::string, std::string> aliases_;
};

/// A C++ type reduced to what both a header and the compiler spell alike: without namespaces,
/// `const`, references, spaces, the standard library's default arguments and fixed-width names.
std::string ComparableType(std::string_view type);

}  // namespace kr
