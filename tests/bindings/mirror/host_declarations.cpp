/*
 * Reads C++ headers as plain tokens, without a compiler, and records the member functions, bases
 * and type aliases that classes declare, so that a compiled parameter type can be compared with
 * the written one. ReadFolder hands each header to ReadText, which cuts the tokens into
 * statements, keeps a stack of open scopes and fills classes_ and aliases_. After that Find looks
 * up a member's declarations, and Accepts uses Resolved and ComparableType to bring both spellings
 * to one form. Lookups see only what has been read by then.
 */
#include "bindings/mirror/host_declarations.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace kr {
namespace {

using Tokens = std::vector<std::string>;

bool IsWordLetter(char letter) {
  return letter == '_' || std::isalnum(static_cast<unsigned char>(letter));
}

// The first letter is enough, since Tokenize never mixes word letters with others in a token.
// Numbers count as words too.
bool IsWord(const std::string& token) {
  return !token.empty() && IsWordLetter(token[0]);
}

/// Words, `::` and single punctuation. Comments, preprocessor lines and the contents of
/// literals are left out; a literal stays as `""`.
Tokens Tokenize(std::string_view text) {
  Tokens tokens;
  bool lineStart = true;
  for (size_t at = 0; at < text.size();) {
    const char letter = text[at];
    if (letter == '\n') {
      lineStart = true;
      ++at;
    } else if (std::isspace(static_cast<unsigned char>(letter))) {
      // lineStart is kept here, so an indented directive is still recognised.
      ++at;
    } else if (lineStart && letter == '#') {
      // A directive goes on over escaped line ends.
      while (at < text.size() && !(text[at] == '\n' && text[at - 1] != '\\')) ++at;
    } else if (text.substr(at, 2) == "//") {
      at = std::min(text.find('\n', at), text.size());
    } else if (text.substr(at, 2) == "/*") {
      // Without an end mark, find gives npos and the sum becomes text.size(), so the rest is
      // dropped.
      at = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
    } else if (letter == '"' || letter == '\'') {
      for (++at; at < text.size() && text[at] != letter; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
      tokens.emplace_back("\"\"");
    } else if (IsWordLetter(letter)) {
      const size_t start = at;
      while (at < text.size() && IsWordLetter(text[at])) ++at;
      tokens.emplace_back(text.substr(start, at - start));
    } else {
      // Keeping :: whole leaves a lone colon for access labels. Other signs stay single, so >>
      // closes two template lists.
      const size_t length = text.substr(at, 2) == "::" ? 2 : 1;
      tokens.emplace_back(text.substr(at, length));
      at += length;
    }
    if (letter != '\n' && !std::isspace(static_cast<unsigned char>(letter))) lineStart = false;
  }
  return tokens;
}

// Angle brackets count as brackets, so the commas in template arguments do not split anything.
bool Opens(const std::string& token) {
  return token == "(" || token == "<" || token == "[" || token == "{";
}

bool Closes(const std::string& token) {
  return token == ")" || token == ">" || token == "]" || token == "}";
}

/// The position after the bracket that closes the one at `open`.
size_t AfterClosing(const Tokens& tokens, size_t open) {
  int depth = 0;
  for (size_t at = open; at < tokens.size(); ++at) {
    if (Opens(tokens[at])) ++depth;
    if (Closes(tokens[at]) && --depth == 0) return at + 1;
  }
  // With no closing bracket the result is the end, so callers stay in range.
  return tokens.size();
}

/// A statement without the access labels and template heads at its start.
struct Statement {
  Tokens tokens;
  /// Named in those template heads.
  std::vector<std::string> templateParameters;
};

// Labels and heads can follow one another, so the loop peels them until something else comes. From
// public: template <typename T = int> void Set(T value) it leaves void Set(T value) and the
// parameter T.
Statement Parsed(const Tokens& written) {
  Statement statement;
  size_t at = 0;
  while (at < written.size()) {
    const std::string& token = written[at];
    if ((token == "public" || token == "private" || token == "protected") &&
        at + 1 < written.size() && written[at + 1] == ":") {
      at += 2;
    } else if (token == "template" && at + 1 < written.size() && written[at + 1] == "<") {
      const size_t end = AfterClosing(written, at + 1);
      // Each parameter's name is its last word before any default.
      std::string name;
      int depth = 0;
      for (size_t each = at + 2; each < end; ++each) {
        const std::string& word = written[each];
        if (Opens(word)) ++depth;
        if (Closes(word)) --depth;
        // Below zero is the closing bracket of the head itself, which ends the last parameter as a
        // comma ends the others.
        if (depth < 0 || (depth == 0 && word == ",")) {
          if (!name.empty()) statement.templateParameters.push_back(name);
          name.clear();
        } else if (depth == 0 && word == "=") {
          if (!name.empty()) statement.templateParameters.push_back(name);
          name.clear();
          // Stops one token before the comma or closing bracket, so that the outer loop still
          // meets it. The name is stored and cleared by then, so it is not stored twice.
          for (int nested = 0; each + 1 < end; ++each) {
            if (Opens(written[each + 1])) ++nested;
            if (Closes(written[each + 1]) && --nested < 0) break;
            if (nested == 0 && written[each + 1] == ",") break;
          }
        } else if (depth == 0 && IsWord(word)) {
          name = word;
        }
      }
      at = end;
    } else {
      break;
    }
  }
  statement.tokens.assign(written.begin() + static_cast<ptrdiff_t>(at), written.end());
  return statement;
}

std::string Joined(const Tokens& tokens, size_t from, size_t to) {
  std::string text;
  for (size_t at = from; at < to; ++at) {
    // A space goes only between two words: const int keeps one, std::string has none. The first
    // test also keeps at - 1 from reaching back before the start.
    if (!text.empty() && IsWord(tokens[at]) && IsWord(tokens[at - 1])) text += ' ';
    text += tokens[at];
  }
  return text;
}

/// Splits the tokens between two positions at the commas outside brackets.
std::vector<std::pair<size_t, size_t>> Split(const Tokens& tokens, size_t from, size_t to) {
  std::vector<std::pair<size_t, size_t>> parts;
  int depth = 0;
  size_t start = from;
  for (size_t at = from; at < to; ++at) {
    if (Opens(tokens[at])) ++depth;
    if (Closes(tokens[at])) --depth;
    if (depth == 0 && tokens[at] == ",") {
      parts.emplace_back(start, at);
      start = at + 1;
    }
  }
  // For int a, Map<K, V> b the parts are 0 to 2 and 3 to 10, each end exclusive. An empty range
  // gives no parts.
  if (start < to) parts.emplace_back(start, to);
  return parts;
}

// These can end a type, so a parameter that ends in one has no name, as in unsigned int.
bool IsBuiltInTypeWord(const std::string& token) {
  static const std::set<std::string> kWords = {"void",  "bool",     "char",    "short", "int",
                                               "long",  "unsigned", "signed",  "float", "double",
                                               "const", "auto",     "char16_t"};
  return kWords.contains(token);
}

/// A parameter, or nothing for a pack or one that cannot be read.
std::optional<WrittenParameter> ReadParameter(const Tokens& tokens, size_t from, size_t to) {
  int depth = 0;
  for (size_t at = from; at < to; ++at) {
    // The loop stops at the = of a default, so the dot in a default such as 0.5 is not taken for a
    // pack.
    if (tokens[at] == "." || tokens[at] == "[") return std::nullopt;  // A pack or an array.
    if (Opens(tokens[at])) ++depth;
    if (Closes(tokens[at])) --depth;
    if (depth == 0 && tokens[at] == "=") {
      to = at;
      break;
    }
  }
  if (to == from) return std::nullopt;
  const std::string& last = tokens[to - 1];
  // const String& text splits into const String& and text, while a lone std::string stays a type,
  // because its last word follows ::.
  const bool named = to - from >= 2 && IsWord(last) && !IsBuiltInTypeWord(last) &&
                     tokens[to - 2] != "::" && tokens[to - 2] != "<" && tokens[to - 2] != ",";
  return WrittenParameter{Joined(tokens, from, named ? to - 1 : to), named ? last : ""};
}

/// Words that stand before a parenthesis in a declaration without naming what it declares.
bool IsNotAName(const std::string& token) {
  static const std::set<std::string> kWords = {
      "alignas",       "alignof",  "decltype", "noexcept",      "requires", "sizeof",
      "static_assert", "explicit", "throw",    "__attribute__", "operator"};
  return !IsWord(token) || kWords.contains(token) || IsBuiltInTypeWord(token);
}

}  // namespace

void HostDeclarations::ReadFolder(const std::filesystem::path& root,
                                  const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    ReadText(std::filesystem::relative(entry.path(), root).string(), text.str());
  }
}

void HostDeclarations::ReadText(std::string_view file, std::string_view text) {
  const Tokens tokens = Tokenize(text);
  struct Scope {
    std::string className;  ///< Empty for a namespace.
    std::vector<std::string> templateParameters;
  };
  // The bottom scope stands for the file itself and is never popped, so scopes.back() is valid
  // throughout.
  std::vector<Scope> scopes = {{}};
  Tokens written;

  const auto alias = [&](const Tokens& tokens) {
    if (tokens.size() < 4 || tokens[0] != "using" || !IsWord(tokens[1]) || tokens[2] != "=") {
      return;
    }
    const std::string& className = scopes.back().className;
    auto& aliases = className.empty() ? aliases_ : classes_[className].aliases;
    // A later alias of the same name in the same place replaces the earlier one.
    aliases[tokens[1]] = Joined(tokens, 3, tokens.size());
  };

  const auto declare = [&](const Statement& statement) {
    const Tokens& tokens = statement.tokens;
    const std::string& className = scopes.back().className;
    if (tokens.empty() || tokens[0] == "typedef" || tokens[0] == "friend") return;
    if (tokens[0] == "using") return alias(tokens);
    if (className.empty()) return;
    // The first parenthesis decides, and the word before it is the name: void Add(String name, int
    // value = 0) goes under Add with the types String and int. Starting at 1 keeps open - 1 valid.
    for (size_t open = 1; open < tokens.size(); ++open) {
      if (tokens[open] == "operator") return;
      if (tokens[open] != "(") continue;
      if (IsNotAName(tokens[open - 1])) return;
      WrittenDeclaration declaration{std::string(file), className, statement.templateParameters};
      // Members may use the parameters of the classes around them, so Accepts needs those too.
      for (const Scope& scope : scopes) {
        declaration.templateParameters.insert(declaration.templateParameters.end(),
                                              scope.templateParameters.begin(),
                                              scope.templateParameters.end());
      }
      const size_t close = AfterClosing(tokens, open) - 1;
      for (const auto& [from, to] : Split(tokens, open + 1, close)) {
        const auto parameter = ReadParameter(tokens, from, to);
        // One unreadable parameter drops the whole declaration, since a shorter list would give
        // wrong positions.
        if (!parameter) return;
        declaration.parameters.push_back(*parameter);
      }
      if (declaration.parameters.size() == 1 && declaration.parameters[0].type == "void") {
        declaration.parameters.clear();
      }
      classes_[className].members[tokens[open - 1]].push_back(std::move(declaration));
      return;
    }
  };

  // What a brace opens, from the statement before it: nothing for a body or an initializer.
  const auto open = [&](const Statement& statement) -> std::optional<Scope> {
    const Tokens& tokens = statement.tokens;
    if (tokens.empty()) return std::nullopt;
    // These open a scope without a class name, so functions directly in them are not recorded.
    if (tokens[0] == "namespace" || tokens[0] == "extern") return Scope();
    for (size_t at = 0; at < tokens.size(); ++at) {
      // A parenthesis or = before any class keyword means a function or a variable, and an enum
      // has no members to read.
      if (tokens[at] == "(" || tokens[at] == "=" || tokens[at] == "enum") return std::nullopt;
      if (tokens[at] != "class" && tokens[at] != "struct" && tokens[at] != "union") continue;
      size_t name = at + 1;
      while (name < tokens.size() && (tokens[name] == "[" || tokens[name] == "alignas")) {
        name = AfterClosing(tokens, tokens[name] == "[" ? name : name + 1);
      }
      if (name >= tokens.size() || !IsWord(tokens[name])) return std::nullopt;
      // The key is the bare name, without namespace or outer class, so declarations under one name
      // gather in one entry.
      Class& opened = classes_[tokens[name]];
      // Every other word counts as a base, even public and the words in template arguments.
      // Lookups skip the words that have no entry in classes_.
      for (size_t base = name + 1; base < tokens.size(); ++base) {
        if (IsWord(tokens[base]) && tokens[base] != tokens[name]) {
          opened.bases.push_back(tokens[base]);
        }
      }
      return Scope{tokens[name], statement.templateParameters};
    }
    return std::nullopt;
  };

  int parentheses = 0;
  for (size_t at = 0; at < tokens.size(); ++at) {
    const std::string& token = tokens[at];
    if (token == "(") ++parentheses;
    if (token == ")") --parentheses;
    if (token == "{" && parentheses > 0) {
      // A default argument in braces belongs to the statement.
      const size_t end = AfterClosing(tokens, at);
      written.insert(written.end(), tokens.begin() + static_cast<ptrdiff_t>(at),
                     tokens.begin() + static_cast<ptrdiff_t>(end));
      at = end - 1;
    } else if (token == ";") {
      declare(Parsed(written));
      written.clear();
    } else if (token == "{") {
      const Statement statement = Parsed(written);
      if (auto scope = open(statement)) {
        scopes.push_back(std::move(*scope));
        written.clear();
        continue;
      }
      // A body or an initializer, skipped whole. A body ends the statement that it belongs to.
      at = AfterClosing(tokens, at) - 1;
      // A parenthesis marks a function, whose body ends it without a semicolon. With none, as in
      // int count{3};, the statement goes on to its semicolon.
      if (std::find(written.begin(), written.end(), "(") != written.end()) {
        declare(statement);
        written.clear();
      }
    } else if (token == "}") {
      // Bodies are skipped whole, so this brace closes a scope. A surplus one leaves the bottom
      // scope in place.
      if (scopes.size() > 1) scopes.pop_back();
      written.clear();
      parentheses = 0;
    } else {
      written.push_back(token);
    }
  }
}

std::vector<const WrittenDeclaration*> HostDeclarations::Find(const std::string& className,
                                                              const std::string& member) const {
  std::vector<const WrittenDeclaration*> found;
  std::vector<std::string> pending = {className};
  std::set<std::string> seen;
  // Breadth first, so that a class's own declarations hide those of its bases.
  while (found.empty() && !pending.empty()) {
    std::vector<std::string> next;
    for (const std::string& name : pending) {
      const auto each = classes_.find(name);
      // seen stops a base reached by two paths, or in a circle, from being searched twice.
      if (each == classes_.end() || !seen.insert(name).second) continue;
      if (const auto declared = each->second.members.find(member);
          declared != each->second.members.end()) {
        for (const WrittenDeclaration& declaration : declared->second) {
          // The pointers lead into classes_, so they should be used before more text is read.
          found.push_back(&declaration);
        }
      }
      next.insert(next.end(), each->second.bases.begin(), each->second.bases.end());
    }
    pending = std::move(next);
  }
  return found;
}

std::string HostDeclarations::Resolved(const std::string& className,
                                       const std::string& type) const {
  const auto find = [&](const std::string& word) -> const std::string* {
    std::vector<std::string> pending = {className};
    std::set<std::string> seen;
    for (size_t at = 0; at < pending.size(); ++at) {
      const auto each = classes_.find(pending[at]);
      if (each == classes_.end() || !seen.insert(pending[at]).second) continue;
      if (const auto found = each->second.aliases.find(word); found != each->second.aliases.end()) {
        return &found->second;
      }
      pending.insert(pending.end(), each->second.bases.begin(), each->second.bases.end());
    }
    // Aliases outside classes come last, so those of the class and its bases win.
    const auto found = aliases_.find(word);
    return found == aliases_.end() ? nullptr : &found->second;
  };
  // An alias is resolved once: one that names itself in its own terms stays as it is.
  Tokens tokens = Tokenize(type);
  for (size_t at = 0; at < tokens.size(); ++at) {
    // A word after :: already belongs to a named scope, so string in std::string is left alone.
    const bool qualified = at > 0 && tokens[at - 1] == "::";
    if (const std::string* replacement = qualified ? nullptr : find(tokens[at])) {
      tokens[at] = *replacement;
    }
  }
  return Joined(tokens, 0, tokens.size());
}

bool HostDeclarations::Accepts(const WrittenDeclaration& declared, size_t index,
                               std::string_view type) const {
  const std::string written =
      ComparableType(Resolved(declared.className, declared.parameters.at(index).type));
  const std::string compiled = ComparableType(type);
  if (written == compiled) return true;
  if (declared.templateParameters.empty()) return false;
  // The written type as a pattern, in which each template parameter matches any type.
  static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
  // Escaping comes first, or it would also escape the .+ put in below. const List<T>& has become
  // List<T> by now and turns into List<.+>, which matches List<int>.
  std::string pattern = std::regex_replace(written, kSpecial, "\\$&");
  for (const std::string& parameter : declared.templateParameters) {
    pattern = std::regex_replace(pattern, std::regex("\\b" + parameter + "\\b"), ".+");
  }
  return std::regex_match(compiled, std::regex(pattern));
}

std::string ComparableType(std::string_view written) {
  // The order matters. Keywords go before the spaces do, as constint would no longer hold the word
  // const, and the string rules expect text without spaces. Dropping const and & makes a value and
  // a reference to it compare equal.
  static const std::vector<std::pair<std::regex, std::string>> kRewrites = {
      {std::regex(R"(\(anonymous namespace\)::)"), ""},
      {std::regex(R"(\b[A-Za-z_]\w*::)"), ""},
      {std::regex(R"(\b(const|volatile|typename|struct|class|enum)\b)"), ""},
      {std::regex(R"(\buint8_t\b)"), "unsigned char"},
      {std::regex(R"(\bint8_t\b)"), "signed char"},
      {std::regex(R"(\buint16_t\b)"), "unsigned short"},
      {std::regex(R"(\bint16_t\b)"), "short"},
      {std::regex(R"(\buint32_t\b)"), "unsigned int"},
      {std::regex(R"(\bint32_t\b)"), "int"},
      {std::regex(R"(\b(uint64_t|size_t|uintptr_t)\b)"), "unsigned long"},
      {std::regex(R"(\b(int64_t|ptrdiff_t|intptr_t)\b)"), "long"},
      {std::regex(R"([&\s])"), ""},
      {std::regex(R"(basic_string<char,char_traits<char>,allocator<char>>)"), "string"},
      {std::regex(R"(basic_string_view<char,char_traits<char>>)"), "string_view"},
      {std::regex(R"(,18446744073709551615ul>)"), ">"},
  };
  std::string type(written);
  for (const auto& [pattern, replacement] : kRewrites) {
    type = std::regex_replace(type, pattern, replacement);
  }
  // A container's allocator, a map's order and a pointer's deleter are all defaults.
  for (const std::string_view defaulted :
       {",allocator<", ",less<", ",default_delete<", ",hash<", ",equal_to<"}) {
    // The search restarts after each removal, so nested containers are reached.
    // vector<int,allocator<int>> becomes vector<int>. Strings had to be rewritten before this, as
    // their pattern includes the allocator.
    for (size_t at; (at = type.find(defaulted)) != std::string::npos;) {
      size_t end = at + defaulted.size();
      for (int depth = 1; end < type.size() && depth > 0; ++end) {
        depth += type[end] == '<' ? 1 : type[end] == '>' ? -1 : 0;
      }
      type.erase(at, end - at);
    }
  }
  return type;
}

}  // namespace kr
