/*
 * Runs tasks and task lists with scripted sub-tasks and compares the reports that their callbacks
 * leave in one string. ScriptedTask ends inside Begin, or stays working until the test ends it by
 * hand, so a test decides in which frame each ending falls. Watch turns endings into text such as
 * "done;" or a message with its code. Work plays the asynchronous operation that a pooled task
 * waits for.
 */
#include "framework/core/tasks/kr_task_list.h"
#include "framework/core/tasks/pooled_async_kr_task.h"
#include "framework/core/tasks/pooled_call_later_kr_task.h"
#include "framework/support/framework_test.h"

namespace kr {
namespace {

using Status = KRTask::Status;

/// Ends as told while it is begun, or waits for the test.
class ScriptedTask : public KRTask {
 public:
  explicit ScriptedTask(Status outcome = Status::Working)
      : KRTask(nullptr, true), outcome(outcome) {}

  void Fail() { ApplyError("failed", 42); }

  Status outcome;

 private:
  // Called while the task is being begun, so a scripted ending arrives before Begin has returned.
  void DoAction() override {
    if (outcome == Status::Completed) ApplyComplete();
    if (outcome == Status::Error) Fail();
  }
};

struct Work : Object, IAsyncBase {
  bool isCompleted() const override { return false; }
  void AddCompleteCallback(const Callback& callback) override { listeners += callback; }
  void RemoveCompleteCallback(const Callback& callback) override { listeners -= callback; }
  // The listeners are taken out before they are called, so one that unsubscribes or subscribes
  // meanwhile does not disturb the round, and a second Finish calls nobody twice.
  void Finish() { std::exchange(listeners, nullptr).Raise(this); }

  Callback listeners;
};

class KRTaskTest : public FrameworkTest {
 protected:
  void Watch(KRTask& task) {
    task.onCompleted = [this](KRTask&) { reports += "done;"; };
    task.onError = [this](KRTask&, const String& text, int code) {
      reports += fmt::format("{} {};", text.text(), code);
    };
  }

  // Refills the shared task vector, so its indexes refer to the latest list only. Earlier lists
  // keep their own tasks.
  Ref<KRTaskList> ListOf(std::initializer_list<Status> outcomes, bool parallel,
                         bool errorWhenAnyFailed = false) {
    const auto list = New<KRTaskList>("List", false, errorWhenAnyFailed);
    list->setAsyncMode(parallel);
    tasks.clear();
    for (const Status outcome : outcomes) list->Add(tasks.emplace_back(New<ScriptedTask>(outcome)));
    Watch(*list);
    return list;
  }

  std::string reports;
  std::vector<Ref<ScriptedTask>> tasks;
};

TEST_F(KRTaskTest, ATimeOutIsReportedButTheTaskGoesOn) {
  const auto task = New<ScriptedTask>();
  Watch(*task);
  task->setCustomOverTime(2);
  // The task has not begun, so this completion is ignored and leaves no report.
  task->ApplyComplete();
  Step(1, 1);
  task->Begin();
  Step(1, 1);
  // Beginning again restarts the time: 1.5 s stay under the limit of 2, and the next second makes
  // 2.5. Counted from the first Begin, the limit would already have passed.
  task->Begin();
  Step(1, 1.5);
  EXPECT_EQ(reports, "");

  Step(1, 1);
  EXPECT_TRUE(log.Contains("Task超时 2.5"));
  EXPECT_EQ(task->GetDebugInfo(), "超时");
  task->ApplyComplete();
  // The task has completed after its time-out, so this failure comes too late to be reported.
  task->Fail();
  EXPECT_EQ(reports, "Timeout 1;done;");
  EXPECT_EQ(task->useTime(), 2.5f);
  EXPECT_EQ(task->executeCount(), 2);
}

TEST_F(KRTaskTest, ASequenceTakesAFrameForEachStepUnlessItIsNested) {
  const auto list = ListOf({Status::Completed, Status::Completed, Status::Completed}, false);
  int progressCalls = 0;
  list->onProgress = [&](KRTask&) { ++progressCalls; };
  list->Begin();
  Step();
  // One step after Begin two of the three tasks are done. The second step ends the last, but the
  // list reports only in the third.
  EXPECT_NEAR(list->GetCurrentProgress(), 2.0 / 3, 1e-6);
  Step();
  EXPECT_EQ(list->GetCurrentProgress(), 1);
  Step();
  EXPECT_EQ(reports, "done;");
  EXPECT_EQ(progressCalls, 6);

  const auto outer = New<KRTaskList>("Outer", false, false);
  const auto inner = ListOf({Status::Completed}, false);
  outer->Add(inner);
  outer->Begin();
  // Inside another list the inner one finishes during Begin, without a single step.
  EXPECT_EQ(inner->status(), Status::Completed);
}

TEST_F(KRTaskTest, AFailureStopsASequenceAndAnImpatientParallelList) {
  for (const bool parallel : {false, true}) {
    const Status first = parallel ? Status::Working : Status::Completed;
    const auto list = ListOf({first, Status::Error, Status::Working}, parallel, true);
    list->onSubTaskError = [&](KRTask& task, const String&, int code) {
      // The callback is handed the list, not the sub-task that failed, together with the
      // sub-task's own code. The list's own report has the code 2.
      EXPECT_TRUE(list == &task && code == 42);
    };
    list->Begin();
    Step(3);
    EXPECT_EQ(std::exchange(reports, ""), "Task list failed 2;");
    // In the parallel case this task was still working, so the failure must have stopped it. In
    // the sequence it had already completed.
    EXPECT_FALSE(tasks[0]->isWorking());
    EXPECT_EQ(tasks[2]->executeCount(), 0);
  }
}

TEST_F(KRTaskTest, APatientParallelListFailsOnceAllHaveEnded) {
  const auto list = ListOf({Status::Error, Status::Working, Status::Working}, true);
  int endings = 0;
  list->onSubTaskCompleted = [&](KRTaskList&, KRTask*) { ++endings; };
  list->Begin();
  Step(2);
  // One task has failed, but two are still working, so the list holds back its verdict.
  EXPECT_EQ(reports, "");
  tasks[1]->ApplyComplete();
  tasks[2]->ApplyComplete();
  Step(2);
  EXPECT_EQ(reports, "Task list failed 2;");
  // Both tasks completed between the same two steps, and one call is expected for them.
  EXPECT_EQ(endings, 1);
}

TEST_F(KRTaskTest, EachFailedSubTaskIsRetriedUntilTheListIsAborted) {
  const auto list = ListOf({Status::Error, Status::Error}, true);
  list->setRetryTime(1);
  list->Begin();
  // The retry is due one second after the failure and brings each task to its second run. The
  // abort must cancel the third, which would fall in the next second.
  Step(1, 1);
  list->Abort();
  Step(1, 1);
  EXPECT_EQ(tasks[0]->executeCount(), 2);
  EXPECT_EQ(tasks[1]->executeCount(), 2);

  list->Begin();
  tasks[0]->outcome = tasks[1]->outcome = Status::Completed;
  Step(2, 1);
  EXPECT_EQ(reports, "done;");
}

TEST_F(KRTaskTest, RemovingATaskFromAListThatLacksItLeavesItToItsOwnList) {
  const auto list = ListOf({Status::Working}, true);
  list->Begin();
  // The other list never held the task. If it dropped the task's callbacks all the same, the real
  // owner would never hear of the completion.
  New<KRTaskList>("Other", false, false)->Remove(tasks[0]);
  tasks[0]->ApplyComplete();
  Step(2);
  EXPECT_EQ(reports, "done;");
}

TEST_F(KRTaskTest, AbortCancelsEveryDeferredStep) {
  const auto list = ListOf({Status::Completed, Status::Completed}, true);
  list->Begin();
  list->Abort();
  list->setAsyncMode(false);
  Step(2);
  // The first task ran inside Begin. Nothing deferred may outlive the abort, not even with the
  // mode switched before the next steps.
  EXPECT_EQ(tasks[0]->executeCount(), 1);
  EXPECT_EQ(reports, "");
}

TEST_F(KRTaskTest, APooledTaskReportsItsWorkAndForgetsItWhenDisposed) {
  const auto work = New<Work>();
  const auto generate = [&](auto&) { return work; };
  const auto abandoned = PooledAsyncKRTask::Allocate(nullptr, nullptr, generate);
  abandoned->Begin();
  abandoned->Dispose();
  // A second Dispose must not pool the task twice: the next allocation gets this object again, and
  // the one after it must get another.
  abandoned->Dispose();
  EXPECT_FALSE(work->listeners);

  const auto failing = PooledAsyncKRTask::Allocate(
      nullptr, nullptr, generate, [](auto&, auto&) { return ResourceError::DownloadAssetError; });
  const auto idle = PooledAsyncKRTask::Allocate(nullptr, nullptr, nullptr);
  const auto later = PooledCallLaterKRTask::Allocate(2);
  EXPECT_EQ(failing, abandoned);
  EXPECT_NE(idle, abandoned);
  for (KRTask* task : std::initializer_list<KRTask*>{failing.get(), idle.get(), later.get()}) {
    Watch(*task);
    task->Begin();
  }
  Step();
  work->Finish();
  Step();
  // Without a generator the idle task fails with 7. The finished work is judged by the given
  // function and fails with 8. The delayed task completes last, in the second step.
  EXPECT_EQ(reports, "Generate asyncTask failed 7;Get async work error 8;done;");
}

}  // namespace
}  // namespace kr
