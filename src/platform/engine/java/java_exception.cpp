#include "platform/engine/java/java_exception.h"

#include "platform/engine/java/java_object.h"

namespace kr {

JavaException::JavaException(std::string_view message, Ref<JavaObject> throwable)
    : Extends(message), throwable_(std::move(throwable)) {}

std::string JavaException::stackTrace() const {
  std::string frames;
  try {
    for (const auto& frame : throwable_->Call<Array<Ref<JavaObject>>>("getStackTrace")) {
      frames += frame->ToString().text() + '\n';
    }
  } catch (const Exception&) {
    // This is asked for while a failure is being logged. The host's frames will have to do.
  }
  return frames + Super::stackTrace();
}

}  // namespace kr
