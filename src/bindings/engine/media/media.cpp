#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/media/audio_source.h"
#include "platform/engine/media/video_player.h"

namespace kr {
namespace {

void Describe(Wrap<AudioClip>& w) {
  w.Static("Create(name, sampleFrames, channels, frequency)",
           [](const String& name, int sampleFrames, int channels, int frequency) {
             return AudioClip::Create(name, sampleFrames, channels, frequency);
           });
  w.Static("Create(name, sampleFrames, channels, frequency, reader)",
           [](const String& name, int sampleFrames, int channels, int frequency,
              const AudioClip::SampleReader& reader) {
             return AudioClip::Create(name, sampleFrames, channels, frequency, reader);
           });
  w.Static(
      "Create(name, sampleFrames, channels, frequency, reader, onPosition)",
      [](const String& name, int sampleFrames, int channels, int frequency,
         const AudioClip::SampleReader& reader, const AudioClip::PositionCallback& onPosition) {
        return AudioClip::Create(name, sampleFrames, channels, frequency, reader, onPosition);
      });
  w.Static("Create(name, sampleFrames, channels, frequency, stream)",
           [](const String& name, int sampleFrames, int channels, int frequency, bool stream) {
             return AudioClip::Create(name, sampleFrames, channels, frequency, stream);
           });
  w.Static("Create(name, sampleFrames, channels, frequency, stream, reader)",
           [](const String& name, int sampleFrames, int channels, int frequency, bool stream,
              const AudioClip::SampleReader& reader) {
             return AudioClip::Create(name, sampleFrames, channels, frequency, stream, reader);
           });
  w.Static(
      "Create(name, sampleFrames, channels, frequency, stream, reader, onPosition)",
      [](const String& name, int sampleFrames, int channels, int frequency, bool stream,
         const AudioClip::SampleReader& reader, const AudioClip::PositionCallback& onPosition) {
        return AudioClip::Create(name, sampleFrames, channels, frequency, stream, reader,
                                 onPosition);
      });
  w.Method<&AudioClip::GetSamples>("GetSamples(into, firstFrame)");
  w.Method<&AudioClip::SetSamples>("SetSamples(from, firstFrame)");
  w.Property<&AudioClip::sampleFrames>("sampleFrames");
  w.Property<&AudioClip::channels>("channels");
  w.Property<&AudioClip::frequency>("frequency");
  w.Property<&AudioClip::length>("length");
  w.Method<&AudioClip::LoadAudioData>("LoadAudioData");
  w.Method<&AudioClip::UnloadAudioData>("UnloadAudioData");
  w.Property<&AudioClip::loadState>("loadState");
  w.Property<&AudioClip::isReadyToPlay>("isReadyToPlay");
  w.Property("loadType", [](AudioClip& self) { return self.loadType; });
  w.Property("preloadAudioData", [](AudioClip& self) { return self.preloadAudioData; });
  w.Property("loadInBackground", [](AudioClip& self) { return self.loadInBackground; });
  w.Property("ambisonic", [](AudioClip& self) { return self.ambisonic; });
}

void Describe(Wrap<AudioBehaviour>& w) {
  w.Constructor<>();
}

void Describe(Wrap<AudioListener>& w) {
  w.Constructor<>();
  w.AutoProperty<&AudioListener::volume>("volume");
  w.AutoProperty<&AudioListener::paused>("paused");
  w.AutoProperty<&AudioListener::velocityUpdateMode>("velocityUpdateMode");
  w.Static<&AudioListener::GetOutputData>("GetOutputData(samples, channel)");
  w.Static<&AudioListener::GetSpectrumData>("GetSpectrumData(samples, channel, window)");
}

void Describe(Wrap<AudioSource>& w) {
  w.Constructor<>();
  w.Method<&AudioSource::Play>("Play");
  w.Method<&AudioSource::Pause>("Pause");
  w.Method<&AudioSource::Stop>("Stop");
  w.Method<&AudioSource::UnPause>("UnPause");
  w.Method<&AudioSource::PlayDelayed>("PlayDelayed(seconds)");
  w.Method<&AudioSource::PlayScheduled>("PlayScheduled(clockTime)");
  w.Method("PlayOneShot(sound)",
           [](AudioSource& self, const Ref<AudioClip>& clip) { self.PlayOneShot(clip); });
  w.Method<&AudioSource::PlayOneShot>("PlayOneShot(sound, volumeScale)");
  w.Method<&AudioSource::PlayAfterSamples>("Play(delay)");
  w.Method<&AudioSource::SetScheduledStartTime>("SetScheduledStartTime(clockTime)");
  w.Method<&AudioSource::SetScheduledEndTime>("SetScheduledEndTime(clockTime)");
  w.Static("PlayClipAtPoint(sound, position)",
           [](const Ref<AudioClip>& clip, const Vector3& position) {
             AudioSource::PlayClipAtPoint(clip, position);
           });
  w.Static<&AudioSource::PlayClipAtPoint>("PlayClipAtPoint(sound, position, volume)");
  w.Method<&AudioSource::GetOutputData>("GetOutputData(samples, channel)");
  w.Method<&AudioSource::GetSpectrumData>("GetSpectrumData(samples, channel, window)");
  w.Method<&AudioSource::GetCustomCurve>("GetCustomCurve(type)");
  w.Method<&AudioSource::SetCustomCurve>("SetCustomCurve(type, curve)");
  w.Method<&AudioSource::SetSpatializerFloat>("SetSpatializerFloat(index, value)");
  w.Method<&AudioSource::GetSpatializerFloat>("GetSpatializerFloat(index, value)");
  w.Property<&AudioSource::isVirtual>("isVirtual");
  w.Property<&AudioSource::reverbZoneMix, &AudioSource::setReverbZoneMix>("reverbZoneMix");
  w.Property<&AudioSource::dopplerLevel, &AudioSource::setDopplerLevel>("dopplerLevel");
  w.Property<&AudioSource::spread, &AudioSource::setSpread>("spread");
  w.Property<&AudioSource::panStereo, &AudioSource::setPanStereo>("panStereo");
  w.AutoProperty<&AudioSource::ignoreListenerPause>("ignoreListenerPause");
  w.AutoProperty<&AudioSource::ignoreListenerVolume>("ignoreListenerVolume");
  w.AutoProperty<&AudioSource::bypassEffects>("bypassEffects");
  w.AutoProperty<&AudioSource::bypassListenerEffects>("bypassListenerEffects");
  w.AutoProperty<&AudioSource::bypassReverbZones>("bypassReverbZones");
  w.AutoProperty<&AudioSource::spatialize>("spatialize");
  w.AutoProperty<&AudioSource::spatializePostEffects>("spatializePostEffects");
  w.AutoProperty<&AudioSource::velocityUpdateMode>("velocityUpdateMode");
  w.Property<&AudioSource::isPlaying>("isPlaying");
  w.Property<&AudioSource::time, &AudioSource::setTime>("time");
  w.Property<&AudioSource::timeSamples, &AudioSource::setTimeSamples>("timeSamples");
  w.Property<&AudioSource::spatialBlend, &AudioSource::setSpatialBlend>("spatialBlend");
  w.Property<&AudioSource::priority, &AudioSource::setPriority>("priority");
  w.Property<&AudioSource::minDistance, &AudioSource::setMinDistance>("minDistance");
  w.Property<&AudioSource::maxDistance, &AudioSource::setMaxDistance>("maxDistance");
  w.AutoProperty<&AudioSource::clip>("clip");
  w.AutoProperty<&AudioSource::output>("output");
  w.AutoProperty<&AudioSource::volume>("volume");
  w.AutoProperty<&AudioSource::pitch>("pitch");
  w.AutoProperty<&AudioSource::mute>("mute");
  w.AutoProperty<&AudioSource::loop>("loop");
  w.AutoProperty<&AudioSource::playOnAwake>("playOnAwake");
  w.AutoProperty<&AudioSource::rolloffMode>("rolloffMode");
}

void Describe(Wrap<AudioMixer>& w) {
  w.Method<&AudioMixer::GetFloat>("GetFloat(name, value)");
  w.Method<&AudioMixer::SetFloat>("SetFloat(name, value)");
  w.Method<&AudioMixer::ClearFloat>("ClearFloat(name)");
  w.Method<&AudioMixer::FindMatchingGroups>("FindMatchingGroups(text)");
  w.Method<&AudioMixer::FindGroup>("FindGroup(name)");
  w.Method<&AudioMixer::FindSnapshot>("FindSnapshot(name)");
  w.Method<&AudioMixer::TransitionToSnapshots>(
      "TransitionToSnapshots(snapshots, weights, seconds)");
  w.AutoProperty<&AudioMixer::updateMode>("updateMode");
  w.AutoProperty<&AudioMixer::outputAudioMixerGroup>("outputAudioMixerGroup");
}

void Describe(Wrap<AudioMixerGroup>& w) {
  w.Property<&AudioMixerGroup::mixer>("mixer");
}

void Describe(Wrap<AudioMixerSnapshot>& w) {
  w.Method<&AudioMixerSnapshot::Apply>("Apply");
  w.Method<&AudioMixerSnapshot::TransitionTo>("TransitionTo(seconds)");
  w.Property<&AudioMixerSnapshot::mixer>("mixer");
}

void Describe(Wrap<VideoClip>& w) {
  w.Method<&VideoClip::GetAudioChannelCount>("GetAudioChannelCount(track)");
  w.Method<&VideoClip::GetAudioSampleRate>("GetAudioSampleRate(track)");
  w.Method<&VideoClip::GetAudioLanguage>("GetAudioLanguage(track)");
  w.Property("originalPath", [](VideoClip& self) { return self.originalPath; });
  w.Property<&VideoClip::length>("length");
  w.Property<&VideoClip::width>("width");
  w.Property<&VideoClip::height>("height");
  w.Property<&VideoClip::pixelAspectNumerator>("pixelAspectNumerator");
  w.Property<&VideoClip::pixelAspectDenominator>("pixelAspectDenominator");
  w.Property<&VideoClip::frameCount>("frameCount");
  w.Property<&VideoClip::frameRate>("frameRate");
  w.Property<&VideoClip::audioTrackCount>("audioTrackCount");
}

void Describe(Wrap<VideoPlayer>& w) {
  w.Constructor<>();
  w.Method<&VideoPlayer::Prepare>("Prepare");
  w.Method<&VideoPlayer::Play>("Play");
  w.Method<&VideoPlayer::Pause>("Pause");
  w.Method<&VideoPlayer::Stop>("Stop");
  w.Method<&VideoPlayer::StepForward>("StepForward");
  w.Method<&VideoPlayer::EnableAudioTrack>("EnableAudioTrack(track, enabled)");
  w.Method<&VideoPlayer::IsAudioTrackEnabled>("IsAudioTrackEnabled(track)");
  w.Method<&VideoPlayer::SetDirectAudioMute>("SetDirectAudioMute(track, mute)");
  w.Method<&VideoPlayer::GetDirectAudioMute>("GetDirectAudioMute(track)");
  w.Method<&VideoPlayer::SetDirectAudioVolume>("SetDirectAudioVolume(track, volume)");
  w.Method<&VideoPlayer::GetDirectAudioVolume>("GetDirectAudioVolume(track)");
  w.Method<&VideoPlayer::SetTargetAudioSource>("SetTargetAudioSource(track, source)");
  w.Method<&VideoPlayer::GetTargetAudioSource>("GetTargetAudioSource(track)");
  w.Method<&VideoPlayer::GetAudioChannelCount>("GetAudioChannelCount(track)");
  w.Method<&VideoPlayer::GetAudioSampleRate>("GetAudioSampleRate(track)");
  w.Method<&VideoPlayer::GetAudioLanguageCode>("GetAudioLanguageCode(track)");
  w.Property<&VideoPlayer::controlledAudioTrackCount, &VideoPlayer::setControlledAudioTrackCount>(
      "controlledAudioTrackCount");
  w.Property("controlledAudioTrackMaxCount", [] { return VideoPlayer::kMostControlledTracks; });
  w.Property<&VideoPlayer::audioTrackCount>("audioTrackCount");
  w.Property<&VideoPlayer::width>("width");
  w.Property<&VideoPlayer::height>("height");
  w.Property<&VideoPlayer::pixelAspectRatioNumerator>("pixelAspectRatioNumerator");
  w.Property<&VideoPlayer::pixelAspectRatioDenominator>("pixelAspectRatioDenominator");
  w.Property<&VideoPlayer::canSetTime>("canSetTime");
  w.Property("canSetPlaybackSpeed", [](VideoPlayer&) { return true; });
  w.Property("canSetSkipOnDrop", [](VideoPlayer&) { return true; });
  w.Property("canSetDirectAudioVolume", [](VideoPlayer&) { return true; });
  w.Property("canSetTimeSource", [](VideoPlayer&) { return true; });
  w.Property<&VideoPlayer::clockTime>("clockTime");
  w.Property<&VideoPlayer::texture>("texture");
  w.Property<&VideoPlayer::targetCameraAlpha, &VideoPlayer::setTargetCameraAlpha>(
      "targetCameraAlpha");
  w.AutoProperty<&VideoPlayer::audioOutputMode>("audioOutputMode");
  w.AutoProperty<&VideoPlayer::timeReference>("timeReference");
  w.AutoProperty<&VideoPlayer::timeSource>("timeSource");
  w.AutoProperty<&VideoPlayer::externalReferenceTime>("externalReferenceTime");
  w.AutoProperty<&VideoPlayer::sendFrameReadyEvents>("sendFrameReadyEvents");
  w.AutoProperty<&VideoPlayer::targetCamera>("targetCamera");
  w.AutoProperty<&VideoPlayer::targetMaterialRenderer>("targetMaterialRenderer");
  w.AutoProperty<&VideoPlayer::targetMaterialProperty>("targetMaterialProperty");
  w.Property<&VideoPlayer::isPrepared>("isPrepared");
  w.Property<&VideoPlayer::isPlaying>("isPlaying");
  w.Property<&VideoPlayer::isPaused>("isPaused");
  w.Property<&VideoPlayer::time, &VideoPlayer::setTime>("time");
  w.Property<&VideoPlayer::frame, &VideoPlayer::setFrame>("frame");
  w.Property<&VideoPlayer::frameCount>("frameCount");
  w.Property<&VideoPlayer::frameRate>("frameRate");
  w.Property<&VideoPlayer::length>("length");
  w.Property<&VideoPlayer::canStep>("canStep");
  w.AutoProperty<&VideoPlayer::source>("source");
  w.AutoProperty<&VideoPlayer::clip>("clip");
  w.AutoProperty<&VideoPlayer::url>("url");
  w.AutoProperty<&VideoPlayer::skipOnDrop>("skipOnDrop");
  w.AutoProperty<&VideoPlayer::waitForFirstFrame>("waitForFirstFrame");
  w.AutoProperty<&VideoPlayer::renderMode>("renderMode");
  w.AutoProperty<&VideoPlayer::aspectRatio>("aspectRatio");
  w.AutoProperty<&VideoPlayer::targetTexture>("targetTexture");
  w.AutoProperty<&VideoPlayer::playbackSpeed>("playbackSpeed");
  w.AutoProperty<&VideoPlayer::isLooping>("isLooping");
  w.AutoProperty<&VideoPlayer::playOnAwake>("playOnAwake");
  w.Event<&VideoPlayer::prepareCompleted>("prepareCompleted");
  w.Event<&VideoPlayer::loopPointReached>("loopPointReached");
  w.Event<&VideoPlayer::started>("started");
  w.Event<&VideoPlayer::frameDropped>("frameDropped");
  w.Event<&VideoPlayer::errorReceived>("errorReceived");
  w.Event<&VideoPlayer::seekCompleted>("seekCompleted");
  w.Event<&VideoPlayer::clockResynced>("clockResynced");
  w.Event<&VideoPlayer::frameReady>("frameReady");
}

}  // namespace

void AddMediaRows(Rows& rows) {
  rows.Add<AudioClip>(Describe);
  rows.Add<AudioBehaviour>(Describe);
  rows.Add<AudioListener>(Describe);
  rows.Add<AudioSource>(Describe);
  rows.Add<AudioMixer>(Describe);
  rows.Add<AudioMixerGroup>(Describe);
  rows.Add<AudioMixerSnapshot>(Describe);
  rows.Add<VideoClip>(Describe);
  rows.Add<VideoPlayer>(Describe);

  AddDelegate<AudioClip::SampleReader>(rows, "(data)");
  AddDelegate<AudioClip::PositionCallback>(rows, "(position)");
  AddDelegate<VideoPlayer::Handler>(rows, "(source)");
  AddDelegate<VideoPlayer::ErrorHandler>(rows, "(source, message)");
  AddDelegate<VideoPlayer::FrameHandler>(rows, "(source, frameIndex)");
  AddDelegate<VideoPlayer::TimeHandler>(rows, "(source, seconds)");
}

}  // namespace kr
