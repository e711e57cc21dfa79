#pragma once
// Sound through SDL_mixer. Effects are decoded once, when first played, and kept; they share
// the mixer's channels. Music (a looping clip of at least MUSIC_MIN_SECONDS by its header, the
// game's track) is streamed from its file as it plays, through the mixer's one music stream,
// so effects never take it and starting it decodes nothing ahead.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlLibraries;

class SdlAudio : public AudioBackend {
public:
    static constexpr float MUSIC_MIN_SECONDS = 10;
    static constexpr int EFFECT_CHANNELS = 15;

    // The default sound device, or null with one warning line when none opens.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    bool IsPlaying(Voice voice) const override;
    void Update(float deltaTime) override;
    void StopAll() override;
    void SetPaused(bool paused) override;

private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
        bool loop;           // what the game asked for
        bool playedLooping;  // how the mixer was told to play it
        std::uint64_t startedMs;
    };

    struct Music {
        Voice voice = 0;  // 0: none
        Mix_Music* stream = nullptr;
        bool loop = false;           // what the game asked for
        bool playedLooping = false;  // how the mixer was told to play it
    };

    explicit SdlAudio(std::shared_ptr<SdlLibraries> libraries);
    Voice PlayMusic(const AudioClip& clip, float volume, bool loop);
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    Mix_Music* MusicOf(const AudioClip& clip);
    double LengthMs(const Mix_Chunk& chunk) const;
    // The voice's channel while it still holds it, or -1.
    int ChannelOf(Voice voice) const;

    std::shared_ptr<SdlLibraries> libraries_;
    std::map<std::string, Mix_Chunk*> chunks_;   // by file; null for one that cannot be read
    std::map<std::string, Mix_Music*> streams_;  // by file; null for one that cannot be read
    Music music_;
    std::unordered_map<Voice, Playing> voices_;
    std::vector<Voice> owners_;  // the voice on each channel
    Voice next_ = 1;
    bool paused_ = false;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
};

}  // namespace engine
