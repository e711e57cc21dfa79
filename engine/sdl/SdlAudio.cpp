/*
 * Plays clips along two paths: one asked to loop and long enough goes to the mixer's single music
 * stream, the rest go to effect channels. Voice numbers for both come from one counter, and
 * owners_ together with voices_ tells whether an effect voice still holds its channel. For each
 * voice, loop keeps what was asked and playedLooping what the mixer was told. Update has to run
 * regularly, since it reconciles the two by restarting voices that should go round again and
 * forgetting those that ended.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine {
namespace {

// Rounds onto the mixer's range of 0 to MIX_MAX_VOLUME (128): 0.5 gives 64, and 1.5 is held to
// 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

// A failing step undoes the ones before it here, because the destructor's teardown runs only for
// an object whose device did open.
std::unique_ptr<SdlAudio> SdlAudio::Open() {
    auto libraries = SdlLibraries::Acquire();
    if (!libraries) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: the audio system cannot start (") + SDL_GetError() + ")");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: no audio device opens (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(libraries)));
}

SdlAudio::SdlAudio(std::shared_ptr<SdlLibraries> libraries) : libraries_(std::move(libraries)) {
    // The mixer answers with the number of channels it really has, which sizes owners_; 0 there
    // marks a free channel.
    const int total = Mix_AllocateChannels(EFFECT_CHANNELS);
    owners_.assign(static_cast<std::size_t>(total), 0);
    Uint16 format = 0;
    // LengthMs reckons with the format the mixer reports here, not with the one Open asked for.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
}

SdlAudio::~SdlAudio() {
    // Playback halts before the chunks and streams it reads are freed. libraries_ is released only
    // after this body, so SDL is still open for the calls below.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [file, stream] : streams_)
        if (stream) Mix_FreeMusic(stream);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is kept as null as well, so a bad file is logged once and not read again at each
// play.
Mix_Chunk* SdlAudio::ChunkOf(const AudioClip& clip) {
    const std::string file = clip->path.string();
    if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("Cannot play the sound " + clip->name + ": " + Mix_GetError());
    return chunks_[file] = chunk;
}

Mix_Music* SdlAudio::MusicOf(const AudioClip& clip) {
    const std::string file = clip->path.string();
    if (auto found = streams_.find(file); found != streams_.end()) return found->second;
    Mix_Music* stream = Mix_LoadMUS(file.c_str());  // opens the file; decoding follows the playing
    if (!stream) Log::Error("Cannot play the sound " + clip->name + ": " + Mix_GetError());
    return streams_[file] = stream;
}

// Starting a track replaces the one before it: the older voice no longer equals music_.voice, so
// it reads as ended. To the mixer, -1 means loop without end and 0 means play once.
AudioBackend::Voice SdlAudio::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    Mix_Music* stream = MusicOf(clip);
    if (!stream || Mix_PlayMusic(stream, loop ? -1 : 0) != 0) return 0;
    Mix_VolumeMusic(MixerVolume(volume));
    music_ = {next_++, stream, loop, loop};
    return music_.voice;
}

// A chunk is held in the device's format, so its bytes give its time: at 44100 Hz, 2 channels and
// 2 bytes a sample, 88200 bytes last 500 ms.
double SdlAudio::LengthMs(const Mix_Chunk& chunk) const {
    const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond * 1000.0 : 0;
}

AudioBackend::Voice SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!clip) return 0;
    if (loop && clip->length >= MUSIC_MIN_SECONDS) return PlayMusic(clip, volume, loop);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owners_.size())) return 0;  // every effect channel is busy
    Mix_Volume(channel, MixerVolume(volume));
    const Voice voice = next_++;
    // The sound that last used this channel has ended, but Update may not have cleared it yet; its
    // entry goes now that the channel changes hands.
    if (Voice before = owners_[static_cast<std::size_t>(channel)]) voices_.erase(before);
    owners_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = {channel, chunk, loop, loop, SDL_GetTicks64()};
    return voice;
}

int SdlAudio::ChannelOf(Voice voice) const {
    auto found = voices_.find(voice);
    // A voice found here may still have lost its channel to a later one, and must not act on that
    // one's sound.
    if (found == voices_.end() || owners_[static_cast<std::size_t>(found->second.channel)] != voice) return -1;
    return found->second.channel;
}

void SdlAudio::Stop(Voice voice) {
    // music_.voice is 0 while there is no music, so without the first test a voice of 0 would
    // match it.
    if (voice != 0 && voice == music_.voice) {
        Mix_HaltMusic();
        music_ = {};
        return;
    }
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        owners_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(voice);
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    if (voice != 0 && voice == music_.voice) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// Turning looping on only sets the flag, and Update starts the sound again once it ends. Turning
// it off needs work at once if the mixer was told to loop.
void SdlAudio::SetLoop(Voice voice, bool loop) {
    if (voice != 0 && voice == music_.voice) {
        music_.loop = loop;
        if (!loop && music_.playedLooping && Mix_PlayingMusic()) {
            // The mixer cannot change the loops of a playing stream: go on from here, once.
            const double at = Mix_GetMusicPosition(music_.stream);
            Mix_PlayMusic(music_.stream, 0);
            if (at > 0) Mix_SetMusicPosition(at);
            music_.playedLooping = false;
        }
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Playing& p = voices_[voice];
    p.loop = loop;
    if (!loop && p.playedLooping) {
        // The mixer cannot change the loops of a playing sound: end it where this round ends.
        const double length = LengthMs(*p.chunk);
        // With a length of 500 ms and a start 1200 ms ago, the sound is 200 ms into its round and
        // expires in 300 ms. The wait is at least 1, since 0 would mean no expiry.
        const double into = length > 0 ? std::fmod(static_cast<double>(SDL_GetTicks64() - p.startedMs), length) : 0;
        Mix_ExpireChannel(channel, std::max(1, static_cast<int>(length - into)));
    }
}

// A voice asked to loop counts as playing even in the gap between its sound ending and Update
// starting it again.
bool SdlAudio::IsPlaying(Voice voice) const {
    if (voice != 0 && voice == music_.voice) return Mix_PlayingMusic() || music_.loop;
    const int channel = ChannelOf(voice);
    return channel >= 0 && (Mix_Playing(channel) || voices_.at(voice).loop);
}

void SdlAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::Update(float) {
    if (paused_) return;  // a paused voice is no finished one: nothing starts again
    if (music_.voice && !Mix_PlayingMusic()) {
        // If the restart fails, music_ stays as it is and the next Update tries again.
        if (music_.loop && Mix_PlayMusic(music_.stream, -1) == 0) {
            music_.playedLooping = true;  // looping was asked for after it started
        } else if (!music_.loop) {
            music_ = {};
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Playing& p = it->second;
        const bool holds = owners_[static_cast<std::size_t>(p.channel)] == it->first;
        if (holds && !Mix_Playing(p.channel) && p.loop) {
            // Looping was asked for after it started: go round again.
            Mix_PlayChannel(p.channel, p.chunk, -1);
            p.playedLooping = true;
            p.startedMs = SDL_GetTicks64();
        }
        // A voice that lost its channel is dropped without touching owners_, which by now names
        // another voice.
        if (!holds || (!Mix_Playing(p.channel) && !p.loop)) {
            if (holds) owners_[static_cast<std::size_t>(p.channel)] = 0;
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

// next_ is not reset, so a voice number kept from before cannot match a sound started later.
void SdlAudio::StopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_ = {};
    voices_.clear();
    std::fill(owners_.begin(), owners_.end(), 0);
}

}  // namespace engine
