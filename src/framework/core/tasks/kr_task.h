#pragma once

#include <functional>

#include "base/ref.h"

namespace kr {

/// The error codes that the task classes report themselves.
enum class KRTaskError { None, Timeout, ListFailed };

/// Work that is begun, runs for a while and ends at most once per run, completed or failed.
/// Whoever begins a task holds on to it. A listener may abort, restart or dispose the task that
/// calls it; one that throws is logged. Main thread only.
class KRTask : public Object {
 public:
  enum class Status { None, Working, Completed, Error };
  using Listener = std::function<void(KRTask& task)>;
  using ErrorListener = std::function<void(KRTask& task, const String& errorDesc, int errorCode)>;

  KRTask(String text, bool useTimeout);

  /// Starts a run, aborting the one in progress.
  void Begin();
  /// Stops the run without telling any listener.
  void Abort();
  virtual void Dispose();

  /// End the run; they do nothing unless the task is working.
  void ApplyComplete();
  void ApplyError(const String& errorDesc, int errorCode);

  Status status() const { return status_; }
  bool isWorking() const { return status_ == Status::Working; }
  int executeCount() const { return executeCount_; }
  float beginTimer() const { return beginTimer_; }
  float endTimer() const { return endTimer_; }
  /// Seconds from the last begin to the last end; -1 until there have been both.
  float useTime() const;
  /// A time-out is reported as an error, but the task goes on working.
  bool isOvertime() const { return isOvertime_; }
  virtual float progress() const;
  virtual float customOverTime() const { return customOverTime_; }
  virtual void setCustomOverTime(float seconds) { customOverTime_ = seconds; }

  String ToString() const override;
  String GetDebugInfo() const;

  void ClearListeners();

  Listener onBegin;
  Listener onProgress;
  Listener onCompleted;
  ErrorListener onError;

 protected:
  virtual void DoAction() = 0;
  virtual void DoComplete() {}
  virtual void DoAbort() {}
  virtual void DoDispose();
  virtual float GetOverTimeSetting() const { return 0; }
  virtual void DoOverTime();
  virtual String ToStringAddon() const { return ""; }
  virtual String GetDebugStatusInfo() const { return "失败"; }

  /// False once a listener has ended, aborted or restarted the run with that `executeCount`.
  bool IsStillRunning(int run) const { return isWorking() && executeCount_ == run; }

  void Notify(Listener listener);
  void Notify(ErrorListener listener, const String& errorDesc, int errorCode);

 private:
  void ArmTimeout();
  void OnOverTime();
  void End(Status status);

  String text_;
  bool useTimeout_;
  Status status_ = Status::None;
  int executeCount_ = 0;
  float customOverTime_ = 0;
  float beginTimer_ = 0;
  float endTimer_ = 0;
  int overTimerHandler_ = 0;
  bool isOvertime_ = false;
};

}  // namespace kr
