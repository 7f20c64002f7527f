#pragma once

#include "base/array.h"
#include "base/exception.h"

namespace kr {

/// Where the body of a response goes. A handler serves one request, once. Its content can be read
/// from the frame in which that request is done.
class DownloadHandler : public Extends<DownloadHandler> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Networking.DownloadHandler", Module::Engine);

  bool isDone() const { return state_ == State::Done; }

  /// Null until done, and for a handler that keeps nothing in memory.
  Array<uint8_t> data() const;
  /// The body read as UTF-8, without a byte-order mark; empty where `data` is null.
  String text() const;
  /// What the handler itself failed at, such as writing its file; null before it is done and
  /// when it did not fail.
  String error() const { return isDone() && !error_.empty() ? String(error_) : String(); }

  /// Frees the content.
  void Dispose();

 protected:
  /// What the handler holds in memory; only asked once it is done.
  virtual const std::string* content() const { return nullptr; }
  virtual void DropContent() {}

 private:
  friend class HttpTransfer;
  friend class WebRequest;

  enum class State { Unused, Receiving, Done, Disposed };

  // These three run on the network thread, or wherever the request is aborted, but never two at a
  // time. What they throw becomes the request's error and theirs. `Close` may come without
  // `Open`; `complete` is false after an abort or a failure of the connection.
  virtual void Open() {}
  /// `isContent` is false for the body of an error page.
  virtual void Receive(std::string_view bytes, bool isContent) = 0;
  virtual void Close(bool /*complete*/) {}

  void Claim();
  void Finish();

  std::string error_;
  State state_ = State::Unused;
  bool disposeWhenDone_ = false;
};

}  // namespace kr
