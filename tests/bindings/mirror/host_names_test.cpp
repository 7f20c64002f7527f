#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bindings/mirror/csharp_names.h"
#include "bindings/mirror/host_declarations.h"
#include "bindings/registry/exposed_types.h"
#include "bindings/wrap/rows.h"

// Scripts see a member's parameters under the names that its binding lists. Where the binding
// calls a host declaration, those must be the declaration's own names, or the mirror says
// something else than the host does: `(image, mipmaps)` on a width and a height.

namespace kr {
namespace {

/// The type arguments of a `Spelled`, as the compiler writes them.
std::vector<std::string> SpelledTypes(const std::type_info& spelled) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> written(
      abi::__cxa_demangle(spelled.name(), nullptr, nullptr, &status), &std::free);
  const std::string text = written ? written.get() : "";
  std::vector<std::string> types;
  const size_t open = text.find('<');
  if (open == std::string::npos) return types;
  int depth = 0;
  std::string type;
  for (size_t at = open + 1; at + 1 < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '<' || letter == '(' || letter == '[' || letter == '{') ++depth;
    if (letter == '>' || letter == ')' || letter == ']' || letter == '}') --depth;
    if (depth == 0 && letter == ',') {
      types.push_back(type);
      type.clear();
    } else if (!(type.empty() && letter == ' ')) {
      type += letter;
    }
  }
  if (!type.empty()) types.push_back(type);
  return types;
}

/// `kr::ui::List<kr::String>` is "List".
std::string ClassName(std::string qualified) {
  if (const size_t arguments = qualified.find('<'); arguments != std::string::npos) {
    qualified.resize(arguments);
  }
  const size_t scope = qualified.rfind("::");
  return scope == std::string::npos ? qualified : qualified.substr(scope + 2);
}

std::vector<std::string> SplitNames(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const size_t end = list.find(", ");
    names.emplace_back(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 2);
  }
  return names;
}

/// How many leading parameters of a binding have the same type in a declaration.
size_t AgreeingTypes(const HostDeclarations& host, const std::vector<std::string>& types,
                     const WrittenDeclaration& declared) {
  size_t agreeing = 0;
  while (agreeing < types.size() && agreeing < declared.parameters.size() &&
         host.Accepts(declared, agreeing, types[agreeing])) {
    ++agreeing;
  }
  return agreeing;
}

std::string Written(const WrittenDeclaration& declared) {
  std::string text;
  for (const WrittenParameter& parameter : declared.parameters) {
    text += (text.empty() ? "" : ", ") + parameter.type + " " + parameter.name;
  }
  return "(" + text + ") in " + declared.file;
}

struct Checked {
  /// The names that differ from the host's, one line each.
  std::vector<std::string> mismatches;
  size_t named = 0;
  size_t compared = 0;
};

/// Holds the names of every constructor and method that a binding makes of a function or a
/// constructor to the host declaration of the same name and class (or nearest base class) whose
/// leading parameter types agree the furthest with the binding's, over the parameters where they
/// agree: a helper of the binding's own that forwards to the host is so compared as far as its
/// types agree. Bindings of lambdas, which may call any overload, are not compared, nor are the
/// members of a family's template or those that call a function of another name.
Checked CheckNames(const Rows& rows, const HostDeclarations& host) {
  Checked checked;
  for (const Row& row : rows.all()) {
    const ClassBinding binding = row.Describe();
    if (!binding.hostClass()) continue;
    const std::string className = ClassName(SpelledTypes(*binding.hostClass()).at(0));
    for (const BoundMember& member : binding.members()) {
      if (!member.declaredParameters) continue;
      ++checked.named;
      const bool constructs = member.kind == MemberKind::Constructor;
      const std::vector<std::string> types = SpelledTypes(*member.declaredParameters);
      const std::vector<std::string> names = SplitNames(member.parameters);

      std::vector<const WrittenDeclaration*> best;
      size_t agreeing = 0;
      for (const WrittenDeclaration* declared :
           host.Find(className, constructs ? className : member.name)) {
        const size_t count = AgreeingTypes(host, types, *declared);
        if (count > agreeing) best.clear();
        if (count >= agreeing && count > 0) best.push_back(declared);
        agreeing = std::max(agreeing, count);
      }
      if (best.empty()) continue;
      ++checked.compared;

      const auto differs = [&](const WrittenDeclaration* declared) {
        for (size_t i = 0; i < agreeing; ++i) {
          // A keyword of C# is no name there, so the binding names the parameter's role.
          const std::string& hostName = declared->parameters[i].name;
          if (!hostName.empty() && csharp::Identifier(hostName) == hostName &&
              hostName != names[i]) {
            return true;
          }
        }
        return false;
      };
      if (std::all_of(best.begin(), best.end(), differs)) {
        checked.mismatches.push_back(className + "." + (constructs ? "" : member.name) + "(" +
                                     std::string(member.parameters) + ") calls " +
                                     Written(*best.front()));
      }
    }
  }
  return checked;
}

TEST(HostNamesTest, ConstructorsAndMethodsTakeTheNamesOfTheHostDeclarationsTheyCall) {
  HostDeclarations host;
  const std::filesystem::path root = KR_SOURCE_DIR;
  for (const char* folder : {"src/base", "src/platform", "src/framework", "src/host"}) {
    host.ReadFolder(root, root / folder);
  }
  const Checked checked = CheckNames(InstallBindings(), host);
  for (const std::string& mismatch : checked.mismatches) ADD_FAILURE() << mismatch;
  // Headers that the reader could no longer make sense of would leave nothing to compare. The
  // members of the language library's families, most of the rest, have no header of their own.
  EXPECT_GT(checked.compared, checked.named / 4);
}

/// A header with the shapes that the reader must get through.
class HostDeclarationsTest : public testing::Test {
 protected:
  void SetUp() override {
    host_.ReadText("scene/shape.h", R"(
      #define SHAPE(x) \
        void Fake(int x)
      namespace kr {
      using Points = std::span<const Vector3>;
      /// Not this: Move(int steps);
      class Shape : public Extends<Shape, Object> {
       public:
        using Name = const String&;
        explicit Shape(int sides, float size = 1.5f) : Shape(sides, size, "\")x") {}
        Shape(int sides, float size, Name name);
        template <class T, size_t N = sizeof(T)>
        void Move(const Ref<T>& target, Points path = {}, int speed = 1) const;
        void Move(int, bool fast) { Move(fast ? 2 : 1, false); }
        struct Corner {
          Corner(Vector2 at) : at_{at} {}
          Vector2 at_;
        };
        enum class Fill { None, Solid };
        void Paint(Fill fill = Fill::Solid);
        static void Split(Args&&... args);
      };
      struct Square final : Shape {
        void Paint(Color color);
      };
      struct Circle : Shape {};
      }  // namespace kr
    )");
  }

  std::vector<std::vector<std::string>> NamesOf(const char* className, const char* member) {
    std::vector<std::vector<std::string>> names;
    for (const WrittenDeclaration* declared : host_.Find(className, member)) {
      EXPECT_EQ(declared->file, "scene/shape.h");
      names.emplace_back();
      for (const WrittenParameter& parameter : declared->parameters) {
        names.back().push_back(parameter.name);
      }
    }
    return names;
  }

  HostDeclarations host_;
};

TEST_F(HostDeclarationsTest, FindsDeclarationsInClassesAndTheirBases) {
  struct Case {
    const char* className;
    const char* member;
    std::vector<std::vector<std::string>> names;  // Of each declaration, in order.
  };
  const Case cases[] = {
      {"Shape", "Shape", {{"sides", "size"}, {"sides", "size", "name"}}},
      {"Shape", "Move", {{"target", "path", "speed"}, {"", "fast"}}},
      {"Corner", "Corner", {{"at"}}},
      {"Shape", "Corner", {}},
      {"Shape", "Split", {}},
      {"Shape", "Fake", {}},
      // A class's own declaration hides its base's; one without takes the base's.
      {"Square", "Paint", {{"color"}}},
      {"Circle", "Paint", {{"fill"}}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(NamesOf(each.className, each.member), each.names)
        << each.className << "::" << each.member;
  }
}

TEST_F(HostDeclarationsTest, AcceptsTheTypesThatTheCompilerSpellsForAParameter) {
  const WrittenDeclaration& move = *host_.Find("Shape", "Move").at(0);
  const WrittenDeclaration& named = *host_.Find("Shape", "Shape").at(1);
  struct Case {
    const WrittenDeclaration* declared;
    size_t index;
    const char* compiled;
    bool accepted;
  };
  const Case cases[] = {
      {&move, 0, "kr::Ref<kr::Mesh> const&", true},  // A template parameter stands for any type.
      {&move, 0, "kr::Mesh const&", false},
      {&move, 1, "std::span<kr::Vector3 const, 18446744073709551615ul>", true},  // Aliases.
      {&move, 1, "std::span<kr::Vector2 const, 18446744073709551615ul>", false},
      {&move, 2, "int", true},
      {&named, 2, "kr::String const&", true},
      {&named, 2, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
       false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(host_.Accepts(*each.declared, each.index, each.compiled), each.accepted)
        << each.compiled;
  }
}

TEST(ComparableTypeTest, IsTheSameAsTheCompilerAndAHeaderWriteIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"kr::Array<kr::Ref<kr::Mesh> > const&", "const Array<Ref<Mesh>>&"},
      {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
       "std::string"},
      {"std::span<kr::Color const, 18446744073709551615ul>", "std::span<const Color>"},
      {"std::vector<int, std::allocator<int> > const&", "const std::vector<int32_t>&"},
      {"unsigned char", "uint8_t"},
      {"kr::ui::Dropdown::Option*", "Option*"},
  };
  for (const auto& [compiler, header] : cases) {
    EXPECT_EQ(ComparableType(compiler), ComparableType(header)) << compiler;
  }
  EXPECT_NE(ComparableType("int"), ComparableType("PixelImage"));
}

}  // namespace
}  // namespace kr
