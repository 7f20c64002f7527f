/*
 * Describes the benchmark's types to the script bindings: InstallBindings passes on AddProbeRows,
 * which fills the rows from the Describe functions and adds two delegate types.
 */
#include "probe.h"

#include "bindings/invokers/typed_invoker.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"

namespace kr {
namespace {

void Describe(Wrap<Triple>& w) {
  w.Field<&Triple::x>("x");
  w.Field<&Triple::y>("y");
  w.Field<&Triple::z>("z");
}

void Describe(Wrap<Probe>& w) {
  w.Constructor<>();
  w.Method<&Probe::Scale>("Scale(value)");
  w.Method<&Probe::Echo>("Echo(text)");
  w.Property<&Probe::position, &Probe::setPosition>("position");
  w.Field<&Probe::count>("count");
  w.Field<&Probe::partner>("partner");
  w.Field<&Probe::relative>("relative");
  w.Field<&Probe::stranger>("stranger");
  w.Field<&Probe::plain>("plain");
  w.Field<&Probe::withArguments>("withArguments");
}

// There are no members to expose, but adding the type below still needs an overload for it.
void Describe(Wrap<IProbed>& /*w*/) {}

void Describe(Wrap<Kin>& w) {
  w.Constructor<>();
}

void AddProbeRows(Rows& rows) {
  rows.setGroup(Group::Framework);
  // Describe names a set of overloads, and the type argument selects the one that takes its Wrap.
  rows.Add<Triple>(Describe);
  rows.Add<IProbed>(Describe);
  rows.Add<Probe>(Describe);
  rows.Add<Kin>(Describe);
  AddDelegate<Action<>>(rows);
  AddDelegate<Action<float, Ref<Probe>>>(rows, "(number, partner)");
}

}  // namespace

const Rows& InstallBindings() {
  return AutoStaticCodeRegister::Install(AddProbeRows);
}

}  // namespace kr
