#pragma once

#include "framework/core/update/temp_file.h"
#include "framework/core/update/update_settings.h"
#include "platform/engine/scene/routine.h"

namespace kr {

class WebRequest;

/// Fetches a newer catalogue and its patch archive into "TempAssets" ahead of the update that will
/// want them. After a network error, or a failed download of the archive, it waits longer each
/// time and tries again, as often as an update would; it calls back only after a success.
class SilentDownloadPatchContext final : public Object {
 public:
  /// Receives the remote version and the catalogue's id.
  using Callback = Action<String, String>;

  /// The catalogue that is wanted.
  struct Target {
    String version;
    String url;
    String id;  ///< Its MD5 text.
  };

  /// Whether the preferences say that an earlier silent download has fetched it.
  static bool WasFetched(const Target& target);

  SilentDownloadPatchContext(UpdateSettings settings, String localVersion, Target target,
                             Callback completeCallback);

  /// Does nothing the second time.
  void Start();
  /// Once this returns, it writes nothing more and calls nobody.
  void Dispose();

  bool hasStarted() const { return started_; }
  /// Whether it is still at work on that catalogue, or waiting to start.
  bool IsFetching(const Target& target) const;

 private:
  static Routine Run(Ref<SilentDownloadPatchContext> self);
  std::optional<std::string> Accept(const WebRequest& request, const TempFile& file) const;
  Ref<AssetNode> PatchOf(const AssetConfig& remote) const;
  void DoComplete();

  const UpdateSettings settings_;
  const String localVersion_;
  const Target target_;
  Callback completeCallback_;
  Ref<RoutineHandle> coroutine_;
  bool started_ = false;
  bool disposed_ = false;
};

}  // namespace kr
