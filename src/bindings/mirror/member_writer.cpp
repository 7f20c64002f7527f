#include "bindings/mirror/member_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "base/type_of.h"
#include "bindings/mirror/csharp_names.h"
#include "bindings/wrap/script_names.h"

namespace kr {
namespace {

using Words = std::vector<std::string>;

std::string Join(const Words& words) {
  return fmt::to_string(fmt::join(words, ", "));
}

bool IsVariable(const Slot& slot) {
  return slot.passing == Passing::Out || slot.passing == Passing::Ref;
}

const char* Keyword(const Slot& slot) {
  return slot.passing == Passing::Out ? "out " : slot.passing == Passing::Ref ? "ref " : "";
}

/// Behind the public member a struct goes on by its address, which spares a copy.
const char* InnerKeyword(const Slot& slot) {
  return slot.passing == Passing::Pointer ? "ref " : Keyword(slot);
}

using KeywordOf = const char* (*)(const Slot&);

bool IsRaw(const Type& type) {
  return type.isPrimitive() || type.kind() == TypeKind::Enum ||
         type.kind() == TypeKind::BlittableStruct;
}

/// Whether the host answers with something that scripts must first view as the declared type.
bool NeedsView(const Slot& slot) {
  const Type& type = slot.type();
  return slot.passing != Passing::Copied &&
         (type.isInterface() || type.isArray() || type.kind() == TypeKind::Delegate ||
          type.kind() == TypeKind::BoxedEnum);
}

/// The host writes a reference without the collector's barrier, so it must go into a local first.
bool NeedsLocal(const Slot& slot) {
  return IsVariable(slot) && !IsRaw(slot.type());
}

std::string ExternType(const Slot& slot) {
  return NeedsView(slot) ? "object" : csharp::TypeName(slot);
}

std::string Viewed(const Slot& slot, const std::string& value) {
  return NeedsView(slot) ? fmt::format("NativeUtility.Cast<{}>({})", csharp::TypeName(slot), value)
                         : value;
}

Words Declarations(std::span<const Slot> parameters, Words words, KeywordOf keyword = Keyword) {
  for (size_t i = 0; i < words.size(); ++i) {
    words[i] = keyword(parameters[i]) + csharp::TypeName(parameters[i]) + " " + words[i];
  }
  return words;
}

Words Arguments(std::span<const Slot> parameters, Words words, KeywordOf keyword = Keyword) {
  for (size_t i = 0; i < words.size(); ++i) words[i].insert(0, keyword(parameters[i]));
  return words;
}

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

bool Overrides(const BoundMember& member) {
  const CallSignature& signature = member.signature();
  if (member.kind != MemberKind::Method || member.isStatic()) return false;
  if (signature.parameters.empty())
    return member.name == "ToString" || member.name == "GetHashCode";
  return member.name == "Equals" && signature.parameters.size() == 1 &&
         &signature.parameters[0].type() == &TypeOf<Object>();
}

/// The lines of a text, cut wherever C# ends a line of source: at CR LF, CR, LF, and the Unicode
/// next-line, line and paragraph separators. Inside a `///` comment any of them ends the comment.
std::vector<std::string_view> SourceLines(std::string_view text) {
  static constexpr std::string_view kBreaks[] = {"\r\n",     "\r",           "\n",
                                                 "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    const auto found = std::ranges::find_if(
        kBreaks, [&](std::string_view lineBreak) { return rest.starts_with(lineBreak); });
    if (found == std::end(kBreaks)) {
      ++at;
      continue;
    }
    lines.push_back(text.substr(start, at - start));
    at += found->size();
    start = at;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::string MemberWriter::Identity() const {
  return Heading("");
}

void MemberWriter::WritePublicMember() {
  out_.Gap();
  WriteRemarks();
  if (member_.kind != MemberKind::Constructor) {
    return WriteMember(Modifiers(), "", &MemberWriter::ForwarderCall);
  }
  out_.Open("public {} : base(default(Unbound))", Heading(""));
  out_.Line("{};", ForwarderCall(member_.first));
  out_.Close();
}

void MemberWriter::WriteInterfaceMember() {
  if (!hasAccessors() || member_.kind == MemberKind::Event) return out_.Line("{};", Heading(""));
  out_.Line("{} {{ {}{}}}", Heading(""), member_.first.function ? "get; " : "",
            member_.second.function ? "set; " : "");
}

void MemberWriter::WriteExplicitImplementation() {
  out_.Gap();
  WriteMember("", csharp::TypeName(owner_) + ".", &MemberWriter::AdapterCall);
}

void MemberWriter::WriteForwarders() {
  for (const BoundCall* call : {&member_.first, &member_.second}) {
    if (call->function) WriteForwarder(*call);
  }
}

void MemberWriter::WriteExterns() {
  for (const BoundCall* call : {&member_.first, &member_.second}) {
    if (!call->function) continue;
    const std::span<const Slot> parameters = call->signature->parameters;
    Words words = NamesOf(*call);
    for (size_t i = 0; i < words.size(); ++i) {
      const Slot& slot = parameters[i];
      words[i] = InnerKeyword(slot) + ExternType(slot) + " " + words[i];
    }
    out_.Gap();
    out_.Line("[MethodImpl(MethodImplOptions.InternalCall)]");
    out_.Line("{}static extern {} {}({});", member_.isAbstract ? "internal " : "",
              ExternType(call->signature->result), CallName(member_, *call),
              Join(ReceiverDeclaration() + words));
  }
}

void MemberWriter::WriteRemarks() {
  if (member_.remarks.empty()) return;
  constexpr size_t kWidth = 92;
  out_.Line("/// <remarks>");
  // The comment is XML, in which the text must not open a tag or an entity.
  std::string escaped;
  for (const char each : member_.remarks) {
    escaped += each == '<'   ? "&lt;"
               : each == '>' ? "&gt;"
               : each == '&' ? "&amp;"
                             : std::string(1, each);
  }
  // A break in the remark starts a new comment line, so that the text after it stays comment.
  for (const std::string_view paragraph : SourceLines(escaped)) {
    std::string line;
    for (std::string_view rest = paragraph; !rest.empty();) {
      const size_t end = std::min(rest.find(' '), rest.size());
      if (!line.empty() && line.size() + 1 + end > kWidth)
        out_.Line("/// {}", std::exchange(line, ""));
      line += (line.empty() ? "" : " ") + std::string(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (line.empty()) {
      out_.Line("///");
    } else {
      out_.Line("/// {}", line);
    }
  }
  out_.Line("/// </remarks>");
}

void MemberWriter::WriteMember(const std::string& modifiers, const std::string& qualifier,
                               Body body) {
  const std::string heading = modifiers + Heading(qualifier);
  const bool isEvent = member_.kind == MemberKind::Event;
  if (!hasAccessors() || !member_.second.function) {
    return out_.Line("{} => {};", heading, (this->*body)(member_.first));
  }
  out_.Open("{}", heading);
  if (member_.first.function) {
    out_.Line("{} {}; }}", isEvent ? "add {" : "get { return", (this->*body)(member_.first));
  }
  out_.Line("{} {{ {}; }}", isEvent ? "remove" : "set", (this->*body)(member_.second));
  out_.Close();
}

void MemberWriter::WriteForwarder(const BoundCall& call) {
  const CallSignature& signature = *call.signature;
  const Words names = NamesOf(call);
  const bool isStruct = owner_.kind() == TypeKind::BlittableStruct;

  Words arguments;
  Words before;
  Words after;
  if (!ReceiverDeclaration().empty()) arguments.emplace_back(isStruct ? "ref self" : "self");
  for (size_t i = 0; i < names.size(); ++i) {
    const Slot& slot = signature.parameters[i];
    const std::string local = fmt::format("local{}", i);
    if (NeedsLocal(slot)) {
      const std::string start = slot.passing == Passing::Ref ? names[i] : "null";
      before.push_back(fmt::format("{} {} = {};", ExternType(slot), local, start));
      after.push_back(fmt::format("{} = {};", names[i], Viewed(slot, local)));
    }
    arguments.push_back(InnerKeyword(slot) + (NeedsLocal(slot) ? local : names[i]));
  }

  const bool isElsewhere = member_.isAbstract && !owner_.isInterface();
  const std::string holder =
      isElsewhere ? fmt::format("{}{}.", csharp::ClassName(owner_), kAdapterSuffix) : "";
  const std::string name = CallName(member_, call);
  const std::string invocation =
      Viewed(signature.result, fmt::format("{}{}({})", holder, name, Join(arguments)));
  const std::string heading = fmt::format(
      "static {} Call_{}({})", csharp::TypeName(signature.result), name,
      Join(ReceiverDeclaration() + Declarations(signature.parameters, names, InnerKeyword)));

  out_.Gap();
  out_.Line("[MethodImpl(MethodImplOptions.AggressiveInlining)]");
  if (before.empty()) return out_.Line("{} => {};", heading, invocation);

  const bool returns = signature.result.type().kind() != TypeKind::Void;
  out_.Open("{}", heading);
  for (const std::string& line : before) out_.Line("{}", line);
  out_.Line("{}{};", returns ? "var returned = " : "", invocation);
  for (const std::string& line : after) out_.Line("{}", line);
  if (returns) out_.Line("return returned;");
  out_.Close();
}

std::string MemberWriter::Heading(const std::string& qualifier) const {
  const CallSignature& signature = member_.signature();
  const std::span<const Slot> visible = VisibleParameters();
  Words parameters = Declarations(visible, VisibleNames());
  const bool isStaticClass = owner_.kind() == TypeKind::StaticClass && !owner_.isNested();
  if (member_.isExtension && isStaticClass && !IsVariable(visible[0]))
    parameters[0].insert(0, "this ");
  const bool takesList = member_.kind <= MemberKind::Method && !visible.empty() &&
                         visible.back().passing == Passing::Copied;
  if (takesList && !parameters.back().starts_with("this ")) parameters.back().insert(0, "params ");

  const std::string name = qualifier + csharp::Identifier(member_.name);
  const std::string list = Join(parameters);
  const bool valueIsLast = member_.kind == MemberKind::Event || !member_.first.function;
  const std::string type =
      csharp::TypeName(valueIsLast ? signature.parameters.back() : signature.result);
  switch (member_.kind) {
    case MemberKind::Constructor:
      return fmt::format("{}({})", csharp::SimpleName(owner_), list);
    case MemberKind::Operator:
      if (const std::string symbol = csharp::OperatorName(member_.name); !symbol.empty()) {
        return fmt::format("{} {}({})", type, symbol, list);
      }
      return fmt::format("{} operator {}({})",
                         member_.name == "op_Implicit" ? "implicit" : "explicit", type, list);
    case MemberKind::Property:
    case MemberKind::Field:
      return fmt::format("{} {}", type, name);
    case MemberKind::Indexer:
      return fmt::format("{} {}this[{}]", type, qualifier, list);
    case MemberKind::Event:
      return fmt::format("event {} {}", type, name);
    default:
      return fmt::format("{} {}({})", type, name, list);
  }
}

std::string MemberWriter::Modifiers() const {
  return member_.isStatic()   ? "public static "
         : Overrides(member_) ? "public override "
                              : "public ";
}

std::string MemberWriter::ForwarderCall(const BoundCall& call) const {
  Words arguments = Arguments(VisibleParameters(), VisibleNames(), InnerKeyword);
  const std::span<const Slot> parameters = call.signature->parameters;
  if (arguments.size() < parameters.size()) {
    arguments.push_back(InnerKeyword(parameters.back()) + std::string("value"));
  }
  if (member_.kind == MemberKind::Constructor) {
    arguments.insert(arguments.begin(), "this");
  } else if (!member_.isStatic()) {
    const bool isStruct = owner_.kind() == TypeKind::BlittableStruct;
    arguments.insert(arguments.begin(), isStruct ? "ref this" : "HostHandle");
  }
  return fmt::format("Call_{}({})", CallName(member_, call), Join(arguments));
}

std::string MemberWriter::AdapterCall(const BoundCall& call) const {
  const std::string adapter = fmt::format("new {}(this)", csharp::ClassName(owner_));
  const std::string arguments = Join(Arguments(VisibleParameters(), VisibleNames()));
  const std::string target = member_.kind == MemberKind::Indexer
                                 ? fmt::format("{}[{}]", adapter, arguments)
                                 : adapter + "." + csharp::Identifier(member_.name);
  const bool isFirst = &call == &member_.first;
  if (!hasAccessors()) return fmt::format("{}({})", target, arguments);
  if (member_.kind == MemberKind::Event) return target + (isFirst ? " += value" : " -= value");
  return isFirst ? target : target + " = value";
}

Words MemberWriter::ReceiverDeclaration() const {
  if (member_.kind == MemberKind::Constructor) return {"object self"};
  if (member_.isStatic()) return {};
  if (owner_.kind() != TypeKind::BlittableStruct) return {"int self"};
  return {fmt::format("ref {} self", csharp::SimpleName(owner_))};
}

Words MemberWriter::VisibleNames() const {
  return csharp::ParameterNames(member_.parameters, VisibleParameters());
}

Words MemberWriter::NamesOf(const BoundCall& call) const {
  Words names = VisibleNames();
  if (names.size() < call.signature->parameters.size()) names.emplace_back("value");
  return names;
}

std::span<const Slot> MemberWriter::VisibleParameters() const {
  const bool hasList = !hasAccessors() || member_.kind == MemberKind::Indexer;
  return hasList ? member_.signature().parameters : std::span<const Slot>();
}

bool MemberWriter::hasAccessors() const {
  return member_.kind >= MemberKind::Property && member_.kind <= MemberKind::Event;
}

}  // namespace kr
