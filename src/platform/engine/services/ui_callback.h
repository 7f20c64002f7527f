#pragma once

#include "base/delegate.h"

namespace kr {

/// The delegate of the engine's UI events, which its scene and application events use too.
template <class... Parameters>
struct UICallback : Delegate<UICallback<Parameters...>, void(Parameters...)> {
  static constexpr TypeDecl kType = DeclareDelegate("Engine.Events.UICallback", Module::Engine);
  using UICallback::Delegate::Delegate;
};

}  // namespace kr
