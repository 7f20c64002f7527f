/*
 * Polls a web request once a frame until it is done or its progress stalls, then reports the
 * outcome through the callback. The coroutine holds its own reference to the object, since the
 * caller of Get receives none. The request is disposed only after the callback has returned.
 */
#include "framework/core/web/www_request.h"

#include "base/scope_exit.h"
#include "framework/core/scheduler/coroutine_provider.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {

void WWWRequest::Get(const String& path, const Callback& requestCallBack) {
  const Ref<WWWRequest> request = New<WWWRequest>();
  request->url = path;
  request->OnComplete = requestCallBack;
  CoroutineProvider::instance()->StartRoutine(Run(request));
}

Routine WWWRequest::Run(Ref<WWWRequest> self) {
  Log::Info("Download:{}", self->url.text());
  const Ref<WebRequest> request = WebRequest::Get(self->url);
  const ScopeExit dispose = [&request] { request->Dispose(); };
  request->Send();
  while (!request->isDone() && !self->HasTimedOut(request->downloadProgress())) {
    co_await Wait::NextFrame();
  }
  self->Report(request);
}

bool WWWRequest::HasTimedOut(float currentProgress) {
  // Any change of progress sets the time back to 0. With a timeout of 5, a download stuck at 0.4
  // ends once its unchanged frames add up to more than 5 unscaled seconds.
  time = currentProgress == progress ? time + Time::unscaledDeltaTime() : 0;
  progress = currentProgress;
  return time > timeout;
}

void WWWRequest::Report(const Ref<WebRequest>& request) {
  const Ref<WWWResponse> response = New<WWWResponse>();
  response->url = url;
  // A request that the loop gave up is not done yet, so it gets the fixed text and `www` stays
  // null.
  response->error = request->isDone() ? request->error() : "timeout";
  response->IsSuccess = response->error.empty();
  if (response->IsSuccess) response->www = request;

  const ScopeExit dispose = [&response] { response->Dispose(); };
  OnComplete.Raise(response);
}

}  // namespace kr
