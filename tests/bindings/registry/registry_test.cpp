/*
 * Checks the registry that leads from a script's type key to a row of bindings, and from a
 * delegate type's name to a new delegate. One part goes through all installed rows and holds their
 * call names, totals, invokers and given numbers to a list or to fixed counts. The other asks for
 * single keys through AutoStaticCodeRegister, handing in a record that a hit fills and a miss
 * leaves alone. Compare does the work for the list of framework calls: it pairs wanted with
 * registered names and sorts the rest into missing, extra and out of order.
 */
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "base/delegate.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"
#include "bindings/wrap/script_names.h"
#include "bindings/wrap/signature_number.h"
#include "bridge/delegate_adapter.h"
#include "platform/engine/services/screen.h"

namespace kr {

/// The names that the shipped script assemblies bind to, in order. A star stands for any name.
std::span<const EmbeddedFile> FrameworkCalls();

/// The totals of the groups print as names, not as the bytes of the enumeration.
void PrintTo(Group group, std::ostream* out) {
  *out << GroupName(group);
}

namespace {

using CallsByClass = std::map<std::string, std::vector<std::string>>;

// Starts with the comma, so that it can be appended straight to a full name, and also to a type
// argument inside double brackets.
constexpr std::string_view kFramework =
    ", KRBase, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kLibrary =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Framework(std::string_view fullName) {
  return std::string(fullName) + std::string(kFramework);
}

/// The row that a script finds under this name, or null. The record's class is set, so that no
/// script runtime is needed.
const Row* RowNamed(std::string_view key) {
  // The class pointer only has to be non-null here, and the record's own address is at hand for
  // that.
  HostToMonoInfo info{.monoClassPtr = reinterpret_cast<ScriptPtr>(&info)};
  AutoStaticCodeRegister::InvokeICallRegistFunc(key, info);
  // The type starts out null and is filled in only by a hit, so a null one means that no row has
  // this key.
  return info.hostType ? InstallBindings().Find(*info.hostType) : nullptr;
}

// A function with an address of its own: a record that starts with it shows whether a look-up
// replaced the function or left it.
void DoNothing(ScriptPtr) {}

// Reads pairs of words parted by white space: "A.B" and "Get" become "A.B::Get" in the list of
// "A.B". The calls of a class keep the order of the text, which Compare relies on, while the
// classes themselves are sorted by the map.
CallsByClass ExpectedFrameworkCalls() {
  CallsByClass expected;
  std::istringstream lines{std::string(FrameworkCalls()[0].text)};
  for (std::string scriptClass, call; lines >> scriptClass >> call;) {
    expected[scriptClass].push_back(scriptClass + "::" + call);
  }
  return expected;
}

/// How one class's registered call names differ from the names that its scripts bind to, by name.
struct CallDifference {
  std::vector<std::string> missing;     // wanted, and no name matches
  std::vector<std::string> extra;       // registered, and nothing wants it
  std::vector<std::string> outOfOrder;  // matched, but handed over in another place

  bool empty() const { return missing.empty() && extra.empty() && outOfOrder.empty(); }
};

bool IsPattern(const std::string& wanted) {
  return wanted.find('*') != std::string::npos;
}

/// Pairs each wanted name with the first free registered one that it matches, exact names first so
/// that a pattern cannot take the name of a later exact one. What stays unpaired is missing or
/// extra; of the pairs, those outside the longest run in the wanted order came out of order.
CallDifference Compare(const std::vector<std::string>& wanted,
                       const std::vector<std::string>& names) {
  // For each wanted name the index of its registered partner, or -1. Together with `taken` this
  // keeps the pairing one to one, so a name wanted twice must also be registered twice.
  std::vector<int> pairOf(wanted.size(), -1);
  std::vector<bool> taken(names.size(), false);
  // Wanted {"x*", "x1"} against registered {"x1", "x2"}: the first pass gives x1 to the exact
  // name, the second leaves x2 to the pattern. In a single pass the pattern would take x1, and the
  // exact name would be reported as missing.
  for (const bool patterns : {false, true}) {
    for (size_t i = 0; i < wanted.size(); ++i) {
      if (IsPattern(wanted[i]) != patterns) continue;
      for (size_t j = 0; j < names.size(); ++j) {
        if (taken[j] || fnmatch(wanted[i].c_str(), names[j].c_str(), 0) != 0) continue;
        pairOf[i] = static_cast<int>(j);
        taken[j] = true;
        break;
      }
    }
  }
  CallDifference difference;
  // Missing names are left out before the order is judged, so a gap does not make the names after
  // it count as out of order.
  std::vector<size_t> paired;  // indices into `wanted`, in wanted order
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (pairOf[i] < 0) {
      difference.missing.push_back(wanted[i]);
    } else {
      paired.push_back(i);
    }
  }
  for (size_t j = 0; j < names.size(); ++j) {
    if (!taken[j]) difference.extra.push_back(names[j]);
  }
  // The longest run of pairs whose registered places rise, by patience sorting.
  std::vector<size_t> tails, before(paired.size(), SIZE_MAX);
  // `tails[n]` is the pair with the lowest place that ends a run of n + 1 pairs, and `before`
  // links each pair to the one ahead of it in its run. For the places 0, 2, 1, 3 the third pair
  // replaces the second as the end of a run of two, the fourth extends it, and the run is 0, 1, 3,
  // with place 2 out of order.
  for (size_t k = 0; k < paired.size(); ++k) {
    const auto place = [&](size_t p) { return pairOf[paired[p]]; };
    // The search value `k` is an index like the elements of `tails`, and both are compared by
    // their places. The places in `tails` rise, as a binary search needs, and no two are equal
    // because a registered name is paired only once.
    const auto at = std::lower_bound(tails.begin(), tails.end(), k,
                                     [&](size_t a, size_t b) { return place(a) < place(b); });
    // The predecessor has to be noted now, since a later pair may overwrite that entry of `tails`.
    if (at != tails.begin()) before[k] = *(at - 1);
    if (at == tails.end()) {
      tails.push_back(k);
    } else {
      *at = k;
    }
  }
  std::vector<bool> inRun(paired.size(), false);
  // Walks the longest run from its last pair back to its first, whose predecessor is SIZE_MAX.
  // Without any pairs the walk starts at that end mark and does nothing.
  for (size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = before[k]) {
    inRun[k] = true;
  }
  for (size_t k = 0; k < paired.size(); ++k) {
    // Gives the registered name rather than the wanted one, which may be a pattern.
    if (!inRun[k]) difference.outOfOrder.push_back(names[pairOf[paired[k]]]);
  }
  return difference;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n    " + name;
  return text.empty() ? " none" : text;
}

TEST(Registry, TheFrameworkRegistersTheNamesThatScriptsBindTo) {
  CallsByClass expected = ExpectedFrameworkCalls();
  for (const Row& row : InstallBindings().all()) {
    if (row.group != Group::Framework) continue;
    const std::string scriptClass = ScriptNamespace(*row.type) + "." + ScriptClassName(*row.type);
    // For a class that the list lacks, the index operator makes an empty entry, so all calls of
    // its row show up as extra.
    const CallDifference difference =
        Compare(expected[scriptClass], AutoStaticCodeRegister::CallNames(row));
    EXPECT_TRUE(difference.empty())
        << scriptClass << " against framework_calls.tsv:\n  missing:" << Listed(difference.missing)
        << "\n  extra:" << Listed(difference.extra)
        << "\n  out of order:" << Listed(difference.outOfOrder);
    // What is still in the map after the loop has no row, and is reported below.
    expected.erase(scriptClass);
  }
  for (const auto& [scriptClass, calls] : expected) {
    ADD_FAILURE() << scriptClass << " is listed in framework_calls.tsv but has no row";
  }
}

TEST(Registry, EveryGroupIsComplete) {
  std::map<Group, size_t> rows, calls;
  int delegates = 0;
  int scriptValues = 0;
  for (const Row& row : InstallBindings().all()) {
    ++rows[row.group];
    calls[row.group] += AutoStaticCodeRegister::CallNames(row).size();
    // Adds 1 for a delegate and 0 for any other type; the next line counts rows without a
    // registering function in the same way.
    delegates += row.type->kind() == TypeKind::Delegate;
    scriptValues += !row.registerCalls;
  }
  // A binding that is added or removed on purpose needs these totals changed with it. The maps are
  // compared whole, so a group that has rows but is not listed here fails as well.
  const std::map<Group, size_t> expectedRows = {{Group::Bridge, 1},     {Group::Framework, 151},
                                                {Group::Engine, 339},   {Group::Library, 509},
                                                {Group::Tweening, 101}, {Group::Skeleton, 67}};
  EXPECT_EQ(rows, expectedRows);
  EXPECT_EQ(calls[Group::Framework], 1568);
  EXPECT_EQ(calls[Group::Engine], 7082);
  EXPECT_EQ(calls[Group::Library], 5741);
  EXPECT_EQ(calls[Group::Tweening], 1103);
  EXPECT_EQ(calls[Group::Skeleton], 1920);
  // The same 408 delegates are counted again elsewhere: as 208 without and 200 with a result in
  // the test of shared invokers, and as the number made in the test that creates one for each key.
  EXPECT_EQ(delegates, 408);
  EXPECT_EQ(scriptValues, 9);
}

TEST(Registry, DelegateTypesOfOneSignatureShareOneInvoker) {
  struct Kind {
    int rows = 0;
    std::set<std::vector<const Type*>> signatures;
    std::set<Row::Erased> invokers;
  };
  std::map<bool, Kind> kinds;  // by whether the delegate has a result
  for (const Row& row : InstallBindings().all()) {
    if (row.type->kind() != TypeKind::Delegate) continue;
    const std::vector<const Type*> signature = row.type->signature();
    // The first type of a signature is the result, so a Void there marks a delegate without one.
    Kind& kind = kinds[signature.front()->kind() != TypeKind::Void];
    ++kind.rows;
    kind.signatures.insert(signature);
    kind.invokers.insert(row.invoker);
  }
  const Kind& actions = kinds[false];
  const Kind& functions = kinds[true];
  EXPECT_EQ(actions.rows, 208);
  EXPECT_EQ(functions.rows, 200);
  // The 208 delegate types without a result have 142 signatures between them, so 66 of them repeat
  // one that another type has; among the 200 with a result only 3 do.
  EXPECT_EQ(actions.signatures.size(), 142u);
  EXPECT_EQ(functions.signatures.size(), 197u);
  // More invokers than signatures would mean that some signature has two, and fewer that two
  // signatures share one.
  EXPECT_EQ(actions.invokers.size(), actions.signatures.size());
  EXPECT_EQ(functions.invokers.size(), functions.signatures.size());
}

TEST(Registry, NoKeyAndNoCallNameOccursTwice) {
  // Keys and call names go into one set, so a key that equals some call's name fails too.
  std::set<std::string> seen;
  for (const Row& row : InstallBindings().all()) {
    EXPECT_TRUE(seen.insert(RegistryKey(*row.type)).second) << row.type->fullName();
    for (const std::string& name : AutoStaticCodeRegister::CallNames(row)) {
      EXPECT_TRUE(seen.insert(name).second) << name;
    }
  }
}

TEST(Registry, EveryNumberThatABindingGivesIsOneThatWouldNotBeComputed) {
  // A number that the signature gives anyway tells a reader nothing and hides the ones that the
  // scripts fix.
  std::vector<std::string> redundant;
  for (const Row& row : InstallBindings().all()) {
    const ClassBinding binding = row.Describe();
    for (const BoundMember& member : binding.members()) {
      for (const BoundCall* call : {&member.first, &member.second}) {
        // Only numbers written out in a binding are of interest, and of those only the ones equal
        // to what SignatureNumber gives for the same call.
        if (call->numberIsGiven && call->number == SignatureNumber(member, *call)) {
          redundant.push_back(ScriptClassName(*row.type) + "::" + CallName(member, *call));
        }
      }
    }
  }
  EXPECT_THAT(redundant, testing::IsEmpty()) << redundant.size() << " in all";
}

TEST(Registry, ASecondRowOfATypeMayNotDeclareItOtherwise) {
  using Declaration = void (*)(Wrap<Resolution>&);
  // The two functions declare different members of the same type, so that the second is a real
  // contradiction and not a mere repeat.
  const Declaration first = [](Wrap<Resolution>& w) {
    w.AutoProperty<&Resolution::width>("width");
  };
  const Declaration other = [](Wrap<Resolution>& w) {
    w.AutoProperty<&Resolution::height>("height");
  };
  Rows rows;
  rows.Add<Resolution>(first);
  EXPECT_NO_THROW(rows.Add<Resolution>(first));  // as a shared family adds its rows
  // A row without members is accepted after a full one, since it takes nothing away; the opposite
  // order is refused below.
  EXPECT_NO_THROW(rows.Add<Resolution>());
  EXPECT_THROW(rows.Add<Resolution>(other), std::logic_error);
  // Neither the accepted repeats nor the refused declaration leave a second row behind.
  EXPECT_EQ(rows.all().size(), 1u);

  // A row without members that comes first would keep the later one's members from the scripts.
  Rows bare;
  bare.Add<Resolution>();
  EXPECT_THAT([&] { bare.Add<Resolution>(first); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("without members")));
  // The refused call must not have put its declaration into the row that was there.
  EXPECT_EQ(bare.all().front().declaration, nullptr);
}

TEST(Registry, OnlyTheExactKeyFindsARow) {
  InstallBindings();
  const auto find = [](const std::string& key) {
    HostToMonoInfo info{.monoClassPtr = reinterpret_cast<ScriptPtr>(&info)};
    AutoStaticCodeRegister::InvokeICallRegistFunc(key, info);
    return info.hostType;
  };
  const Type& array = TypeOf<ArrayObject>();
  const Type* action = find("System.Action");
  // Stops here on a miss, because the lines below dereference `action`.
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(find("System.Array"), &array);
  // These two types are registered under their bare full names, so the longer name with the
  // assembly misses. Engine.GameObject below is the opposite case, a full name that misses without
  // its assembly.
  EXPECT_EQ(find(array.assemblyQualifiedName()), nullptr);
  EXPECT_EQ(find(action->assemblyQualifiedName()), nullptr);
  EXPECT_EQ(find("Engine.GameObject"), nullptr);
  EXPECT_EQ(find(""), nullptr);
}

TEST(Registry, KeysOfEveryFormLeadToRowsNamedByTheScriptNamingRule) {
  InstallBindings();
  struct Case {
    std::string key;
    std::string scriptNamespace, scriptClass;
    // What the row must offer: `Calls` is a registering function and at least one call name,
    // `Empty` a function but no names, and `None` neither of them.
    enum { Calls, Empty, None } registration = Calls;
  };
  // A generic type whose argument is a nested type: the argument's assembly stands inside the
  // double brackets and the generic type's own after them.
  const std::string trigger = "IEventTrigger`1[[UIEventListener+VoidDelegate" +
                              std::string(kFramework) + "]]" + std::string(kFramework);
  // The script namespace is the type's own with "Host_" in front, or plain "Host" without one. A
  // nested class keeps its outer class before a slash, but within the name of a generic type the
  // parts are joined by underscores. The interfaces and delegates here end in "_Adapter".
  const Case cases[] = {
      {Framework("Korvalith.AssetConfig"), "Host_Korvalith", "AssetConfig"},
      {Framework("Korvalith.ResourceUpdateManager+UpdateProgressContext"), "Host_Korvalith",
       "ResourceUpdateManager/UpdateProgressContext"},
      {"Korvalith.Rendering.MistMaskData, Korvalith.Rendering, Version=0.0.0.0, Culture=neutral, "
       "PublicKeyToken=null",
       "Host_Korvalith.Rendering", "MistMaskData", Case::Empty},
      {Framework("QuietMarten.Util.GameObjectPool2"), "Host_QuietMarten.Util", "GameObjectPool2"},
      {"HostGame+LaunchContext, Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
       "Host", "HostGame/LaunchContext"},
      {Framework("IAsyncResourceRequest"), "Host", "IAsyncResourceRequest_Adapter"},
      {trigger, "Host", "IEventTrigger_UIEventListener_VoidDelegate_Adapter"},
      {"UIEventListener+VoidDelegate", "Host", "UIEventListener/VoidDelegate_Adapter"},
      {"AnimationEventListener+IntFrameEventDelegate", "Host",
       "AnimationEventListener/IntFrameEventDelegate_Adapter"},
      {Framework("CommonUtil"), "Host", "CommonUtil"},
      {Framework("UpdateTimeInfo"), "Host", "UpdateTimeInfo", Case::Empty},
      {Framework("ResourcePathConst"), "Host", "ResourcePathConst", Case::Empty},
      {"System.Array", "Host_System", "Array"},
      {"Engine.Color, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "Host_Engine",
       "Color", Case::None},
      {"System.Collections.Generic.List`1[[System.Int32" + std::string(kLibrary) + "]]" +
           std::string(kLibrary),
       "Host_System.Collections.Generic", "List_int"},
      {"System.Action`2[[System.Boolean" + std::string(kLibrary) + "],[System.Boolean" +
           std::string(kLibrary) + "]]",
       "Host_System", "Action_Boolean_Boolean_Adapter"},
      {"System.Action`1[[Korvalith.AssetConfig" + std::string(kFramework) + "]]", "Host_System",
       "Action_AssetConfig_Adapter"},
  };
  for (const Case& each : cases) {
    const Row* row = RowNamed(each.key);
    ASSERT_NE(row, nullptr) << each.key;
    EXPECT_EQ(ScriptNamespace(*row->type), each.scriptNamespace) << each.key;
    EXPECT_EQ(ScriptClassName(*row->type), each.scriptClass) << each.key;
    EXPECT_EQ(row->registerCalls != nullptr, each.registration != Case::None) << each.key;
    // Both `Empty` and `None` expect no call names; the check above tells those two apart.
    EXPECT_EQ(AutoStaticCodeRegister::CallNames(*row).empty(), each.registration != Case::Calls)
        << each.key;
  }
}

TEST(Registry, AHitAddsOnlyWhatTheRecordLacksAndAlwaysSetsTheFunction) {
  InstallBindings();
  const Row& wrapped = *RowNamed(Framework("CommonUtil"));
  const Row& scriptValue =
      *RowNamed("Engine.Color, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // The look-up gets this pointer only as a known non-null value, to be found unchanged
  // afterwards.
  const ScriptPtr knownClass = reinterpret_cast<ScriptPtr>(const_cast<Row*>(&wrapped));
  const Type& otherType = TypeOf<ArrayObject>();
  struct Case {
    const char* what;
    std::string key;
    HostToMonoInfo given, expected;
  };
  // Every field is set to something that a look-up of CommonUtil would not give, so any write on a
  // miss shows, and so does a hit that replaces the type already there.
  const HostToMonoInfo full{&otherType, &DoNothing, knownClass, RegisterState::MissingHost};
  // In the hit with a type, the other type and the state stay while DoNothing gives way to the
  // row's function. Engine.Color has no such function, so there a hit replaces DoNothing by null.
  // Fields that a record leaves out have their default values.
  const Case cases[] = {
      {"a miss by letter case", "commonutil" + std::string(kFramework), full, full},
      {"a miss by white space", Framework("CommonUtil") + " ", full, full},
      {"a miss by version",
       "CommonUtil, KRBase, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", full, full},
      {"a miss by the bare full name", "CommonUtil", full, full},
      {"a hit without a type",
       Framework("CommonUtil"),
       {.monoClassPtr = knownClass},
       {wrapped.type, wrapped.registerCalls, knownClass}},
      {"a hit with a type",
       Framework("CommonUtil"),
       full,
       {&otherType, wrapped.registerCalls, knownClass, RegisterState::MissingHost}},
      {"a hit on a type without a function",
       "Engine.Color, Engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
       {.registerFunc = &DoNothing, .monoClassPtr = knownClass},
       {scriptValue.type, nullptr, knownClass}},
  };
  for (const Case& each : cases) {
    // Each round starts from a fresh copy of the given record, so the second must end exactly as
    // the first did.
    for (int call = 0; call < 2; ++call) {  // the registry remembers nothing of the first
      HostToMonoInfo info = each.given;
      AutoStaticCodeRegister::InvokeICallRegistFunc(each.key, info);
      EXPECT_EQ(info.hostType, each.expected.hostType) << each.what;
      EXPECT_EQ(info.registerFunc, each.expected.registerFunc) << each.what;
      EXPECT_EQ(info.monoClassPtr, each.expected.monoClassPtr) << each.what;
      EXPECT_EQ(info.registerState, each.expected.registerState) << each.what;
    }
  }
}

TEST(Registry, EveryDelegateKeyMakesANewDelegateOfItsOwnTypeAroundTheScriptsDelegate) {
  int made = 0;
  for (const Row& row : InstallBindings().all()) {
    if (row.type->kind() != TypeKind::Delegate) continue;
    // The row's address serves as the script's delegate: it differs from row to row, so an adapter
    // that held another row's delegate would be noticed.
    const auto scriptDelegate = reinterpret_cast<ScriptPtr>(const_cast<Row*>(&row));
    const DelegateHash hash{1, 2, 3};
    const std::string key = RegistryKey(*row.type);
    // Both calls have the same arguments, hash included, so a delegate handed out again from a
    // store would fail the comparisons of the two below.
    const auto first =
        AutoStaticCodeRegister::DelegateAdapterCreateFunc(key, scriptDelegate, 7, hash);
    const auto second =
        AutoStaticCodeRegister::DelegateAdapterCreateFunc(key, scriptDelegate, 7, hash);
    ASSERT_TRUE(first && second) << key;
    EXPECT_EQ(&first->GetType(), row.type) << key;
    // The function is the row's shared invoker; what belongs to the single delegate is its target,
    // the adapter around the script's delegate.
    EXPECT_EQ(first->function(), row.invoker) << key;
    EXPECT_NE(first, second);
    EXPECT_NE(first->target(), second->target());
    for (const Ref<DelegateObject>& each : {first, second}) {
      auto* adapter = Cast<KR_MonoDelegateNativeAdapter>(each->target());
      ASSERT_NE(adapter, nullptr) << key;
      EXPECT_EQ(adapter->target(), scriptDelegate);
      adapter->Dispose();
    }
    ++made;
  }
  EXPECT_EQ(made, 408);
}

TEST(Registry, DelegateTypesOfEqualSignaturesShareTheirInvokerButNotTheirType) {
  InstallBindings();
  // Each pair is a framework delegate and the library's generic action with the same parameter,
  // such as a single float in the first.
  const std::pair<std::string, std::string> pairs[] = {
      {"AnimationEventListener+FloatFrameEventDelegate",
       "System.Action`1[[System.Single" + std::string(kLibrary) + "]]"},
      {"UIEventListener+VoidDelegate",
       "System.Action`1[[Engine.GameObject, Engine, Version=0.0.0.0, Culture=neutral, "
       "PublicKeyToken=null]]"},
      {"AnimationEventListener+StringFrameEventDelegate",
       "System.Action`1[[System.String" + std::string(kLibrary) + "]]"},
  };
  for (const auto& [framework, library] : pairs) {
    const auto one = AutoStaticCodeRegister::DelegateAdapterCreateFunc(framework, nullptr, 1, {});
    const auto other = AutoStaticCodeRegister::DelegateAdapterCreateFunc(library, nullptr, 2, {});
    ASSERT_TRUE(one && other) << framework;
    EXPECT_EQ(one->function(), other->function()) << framework;
    // Types are compared by address, so sharing an invoker must not make the framework's delegate
    // pass for the library's.
    EXPECT_NE(&one->GetType(), &other->GetType()) << framework;
  }
}

TEST(Registry, OnlyADelegateTypesExactFullNameMakesADelegate) {
  InstallBindings();
  const std::string floatAction = "System.Action`1[[System.Single" + std::string(kLibrary) + "]]";
  // The names come close to a registered one but differ in letter case, a trailing space, the sign
  // before a nested type, an assembly added at the end, or the version or key token of an
  // argument. The last three that follow them name a class, the array type and nothing at all.
  const std::string names[] = {
      "uieventlistener+voiddelegate",
      "UIEventListener+VoidDelegate ",
      "UIEventListener.VoidDelegate",
      Framework("UIEventListener+VoidDelegate"),
      "System.Action`1[[System.Single, mscorlib, Version=4.0.0.1, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]",
      "System.Action`1[[System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=null]]",
      floatAction + std::string(kLibrary),
      Framework("UIEventListener"),
      "System.Array",
      "",
  };
  // The unaltered name has to work first; otherwise its altered forms below could miss merely
  // because the row is absent.
  ASSERT_TRUE(AutoStaticCodeRegister::DelegateAdapterCreateFunc(floatAction, nullptr, 1, {}));
  for (const std::string& name : names) {
    EXPECT_EQ(AutoStaticCodeRegister::DelegateAdapterCreateFunc(name, nullptr, 1, {}), nullptr)
        << name;
  }
}

}  // namespace
}  // namespace kr
