#include "platform/engine/services/main_thread.h"

#include <unistd.h>

#include <mutex>
#include <vector>

#include "platform/engine/services/log.h"

namespace kr {
namespace {

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

Mailbox& TheMailbox() {
  static auto* mailbox = new Mailbox;
  return *mailbox;
}

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(TheMailbox().mutex);
  return std::exchange(TheMailbox().work, {});
}

}  // namespace

bool MainThread::IsCurrent() {
  thread_local const bool isMain = gettid() == getpid();
  return isMain;
}

void MainThread::Post(std::function<void()> work) {
  const std::lock_guard lock(TheMailbox().mutex);
  TheMailbox().work.push_back(std::move(work));
}

void MainThread::RunPosted() {
  for (const auto& work : TakePosted()) Guarded(work);
}

void MainThread::DropPosted() {
  TakePosted();
}

}  // namespace kr
