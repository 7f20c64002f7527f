#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// Types the end text over the start text, from the first character in which they differ.
/// Its change value is the text to type.
class StringPlugin : public Extends<StringPlugin, ValuePlugin<String, String, StringOptions>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Plugins.StringPlugin", Module::Tweening);

  String ToStartValue(const Ref<Subject>& tween, const String& value) override;
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const StringOptions& options, float unitsPerSecond,
                        const String& change) override;
  void Apply(const StringOptions& options, Tween& tween, const ValueGetter<String>& getter,
             const ValueSetter<String>& setter, const Step& step) override;

 private:
  String ToValue(const String& start) override;
  String Offset(const String& origin, const String& offset) override;
};

}  // namespace kr::tweening
