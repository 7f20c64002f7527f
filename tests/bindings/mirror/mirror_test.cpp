#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "bindings/mirror/csharp_names.h"
#include "bindings/mirror/member_writer.h"
#include "bindings/mirror/mirror.h"
#include "bindings/registry/exposed_types.h"
#include "support/scratch_folder.h"

namespace kr {
namespace {

/// The C# of every generated file, by file name.
class MirrorTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const ScratchFolder folder;
    Mirror(InstallBindings()).WriteTo(folder.path());
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::ifstream file(entry.path());
      std::stringstream text;
      text << file.rdbuf();
      sources_[entry.path().filename().string()] = text.str();
    }
  }

  static const std::string& Source(const std::string& file) { return sources_.at(file); }

  static std::map<std::string, std::string> sources_;
};

std::map<std::string, std::string> MirrorTest::sources_;

std::string Lowered(std::string word) {
  for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
  return word;
}

/// A name such as `text1`, `number2`, `callback3` or `assetConfig1`: a word that says only what
/// the parameter's type says, and a number to tell it from its neighbours.
bool IsMadeUpFromItsType(const std::string& type, const std::string& name) {
  static const std::regex kNumbered("([A-Za-z]+)_?[0-9]+");
  static const std::set<std::string> kTypeWords = {"text",  "number",   "flag", "item",
                                                   "items", "callback", "arg",  "value"};
  std::smatch parts;
  if (!std::regex_match(name, parts, kNumbered)) return false;
  const std::string word = Lowered(parts[1]);
  // An interface's name lost its "I".
  const std::string typeName = Lowered(type.substr(type.find_last_of('.') + 1));
  return kTypeWords.contains(word) || (word.size() > 2 && typeName.find(word) <= 1);
}

TEST_F(MirrorTest, NoParameterIsNamedAfterItsTypeAndANumber) {
  // A type, perhaps generic or an array, then the name, before a comma or the closing parenthesis.
  static const std::regex kParameter(
      R"(([A-Za-z_][\w.]*(?:<[\w.<>, ]*>)?(?:\[\])?) (@?[A-Za-z_]\w*)(?=, |\)))");
  for (const auto& [file, text] : sources_) {
    for (auto found = std::sregex_iterator(text.begin(), text.end(), kParameter);
         found != std::sregex_iterator(); ++found) {
      EXPECT_FALSE(IsMadeUpFromItsType((*found)[1], (*found)[2])) << file << ": " << found->str();
    }
  }
}

TEST_F(MirrorTest, NoParameterIsAnEscapedKeyword) {
  // `@event` or `@object` stands where the binding should have named the parameter's role.
  static const std::regex kEscaped(R"(@[A-Za-z_]\w*(?=, |\)))");
  for (const auto& [file, text] : sources_) {
    for (auto found = std::sregex_iterator(text.begin(), text.end(), kEscaped);
         found != std::sregex_iterator(); ++found) {
      ADD_FAILURE() << file << ": " << found->str();
    }
  }
}

TEST_F(MirrorTest, MembersTakeTheNamesOfTheirBindings) {
  struct Case {
    const char* file;
    const char* declaration;
  };
  const Case cases[] = {
      {"Host_Korvalith.AssetConfig.cs", "LoadFromPackage(string relativePath)"},
      {"Host_Korvalith.AssetConfig.cs", "LoadFromDisk(string fullPath)"},
      {"Host_Korvalith.AssetConfig.cs",
       "FindUpdateAssets(Host_Korvalith.AssetConfig local, Host_Korvalith.AssetConfig remote, "
       "out Host_System.Collections.Generic.List_AssetNode updateOrAddAssets, "
       "out Host_System.Collections.Generic.List_AssetNode deleteAssets)"},
      // An indexer, and a setter's value beside it.
      {"Host_Korvalith.AssetList.cs", "this[int index]"},
      {"Host_Korvalith.AssetNode.cs", "S_url_Impl3964399968(int self, string value)"},
      // A delegate type's own declaration and its call.
      {"Host.AnimationEventListener.FloatFrameEventDelegate_Adapter.cs",
       "delegate void FloatFrameEventDelegate(float value)"},
      {"Host.AnimationEventListener.FloatFrameEventDelegate_Adapter.cs",
       "public void Invoke(float value)"},
  };
  for (const Case& each : cases) {
    EXPECT_NE(Source(each.file).find(each.declaration), std::string::npos)
        << each.file << " lacks " << each.declaration;
  }
}

TEST_F(MirrorTest, AScriptAuthorsNoteStandsAboveItsMember) {
  // Four forms fade, and each says what happens to the fade that it interrupts.
  static const std::regex kNoted(
      R"(/// <remarks>\n( +/// [^\n]+\n)+ +/// </remarks>\n +public static Host_Tweening.Tween Tween\()");
  const std::string& text = Source("Host_Korvalith.Rendering.OverlayBackground.cs");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(text.begin(), text.end(), kNoted), std::sregex_iterator()),
      4);
  EXPECT_NE(text.find("Deregister(true)"), std::string::npos);
}

TEST_F(MirrorTest, ARemarkIsTheTextOfItsCommentWhateverItHolds) {
  struct Case {
    const char* remark;
    std::vector<std::string> lines;
  };
  // Every line break that C# knows would end the comment, and the text after it would be code.
  const Case cases[] = {
      {"Holds <b> & \"c\" while x < y.", {"/// Holds &lt;b&gt; &amp; \"c\" while x &lt; y."}},
      {"One\nTwo", {"/// One", "/// Two"}},
      {"One\r\nTwo", {"/// One", "/// Two"}},
      {"One\rTwo", {"/// One", "/// Two"}},
      {"One\n\nTwo", {"/// One", "///", "/// Two"}},
      {"One\xC2\x85"
       "Two\xE2\x80\xA8"
       "Three\xE2\x80\xA9"
       "Four",
       {"/// One", "/// Two", "/// Three", "/// Four"}},
  };
  for (const Row& row : InstallBindings().all()) {
    const ClassBinding binding = row.Describe();
    for (BoundMember member : binding.members()) {
      if (member.remarks.empty()) continue;
      for (const Case& each : cases) {
        member.remarks = each.remark;
        SourceWriter out;
        MemberWriter(out, binding.type(), member).WritePublicMember();
        // The comment's lines, as written between its tags.
        std::istringstream text(out.text());
        std::vector<std::string> lines;
        bool inside = false;
        for (std::string line; std::getline(text, line);) {
          line.erase(0, line.find_first_not_of(' '));
          if (line == "/// </remarks>") break;
          if (inside) lines.push_back(line);
          inside = inside || line == "/// <remarks>";
        }
        EXPECT_EQ(lines, each.lines) << out.text();
      }
      return;
    }
  }
  FAIL() << "No member has a remark.";
}

}  // namespace
}  // namespace kr
