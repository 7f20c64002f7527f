#include "bindings/registry/exposed_types.h"

#include "bindings/registry/auto_static_code_register.h"

namespace kr {

// Each of these stands at the end of one file of bindings.

// Framework
void AddAndroidJavaObjectExtRows(Rows& rows);
void AddAndroidUtilRows(Rows& rows);
void AddLifecycleRelayRows(Rows& rows);

// Engine
void AddMathStructRows(Rows& rows);
void AddCurveRows(Rows& rows);
void AddSceneRows(Rows& rows);
void AddJavaNativeRows(Rows& rows);
void AddJavaObjectRows(Rows& rows);
void AddSceneManagerRows(Rows& rows);
void AddServiceRows(Rows& rows);

// Library
void AddMathListRows(Rows& rows);
void AddPrimitiveDelegateRows(Rows& rows);
void AddPrimitiveListRows(Rows& rows);

// Tweening

// Skeleton

namespace {

void AddEveryRow(Rows& rows) {
  rows.setGroup(Group::Framework);
  AddAndroidJavaObjectExtRows(rows);
  AddAndroidUtilRows(rows);
  AddLifecycleRelayRows(rows);

  rows.setGroup(Group::Engine);
  AddMathStructRows(rows);
  AddCurveRows(rows);
  AddSceneRows(rows);
  AddJavaNativeRows(rows);
  AddJavaObjectRows(rows);
  AddSceneManagerRows(rows);
  AddServiceRows(rows);

  rows.setGroup(Group::Library);
  AddMathListRows(rows);
  AddPrimitiveDelegateRows(rows);
  AddPrimitiveListRows(rows);

  rows.setGroup(Group::Tweening);

  rows.setGroup(Group::Skeleton);
}

}  // namespace

const Rows& InstallBindings() {
  return AutoStaticCodeRegister::Install(AddEveryRow);
}

}  // namespace kr
