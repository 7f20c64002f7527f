#pragma once

#include "base/delegate.h"

namespace kr {

/// What an updator calls, with the parameter it was registered with.
using UpdateHandler = Action<Ref<Object>>;

/// Registers work for later frames. An updator's id is positive; 0 and less mean none.
class IUpdateFacade : public Interface<IUpdateFacade> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IUpdateFacade", Module::Framework);

  virtual int AddTimeLimitUpdatorMethod(float interval, UpdateHandler updateHandler,
                                        Ref<Object> param) = 0;
  virtual int AddFrameLimitUpdatorMethod(int interval, UpdateHandler updateHandler,
                                         Ref<Object> param) = 0;
  virtual int CallOnceMethod(int delayFrames, UpdateHandler updateHandler, Ref<Object> param) = 0;
  virtual int CallOnceMethod(float delayTimes, UpdateHandler updateHandler, Ref<Object> param) = 0;
  virtual void RemoveLimitUpdatorMethod(int id) = 0;
  virtual bool IsValidMethod(int id) const = 0;
  virtual void SetActiveMethod(int id, bool active) = 0;
};

}  // namespace kr
