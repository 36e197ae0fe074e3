#include "platform/backends/sdl/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "platform/base/Log.h"

namespace platform {
namespace {

std::optional<SdlMixerLibrary> open() {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::debug("SdlAudioEngine", "Cannot open SDL2_mixer, playing without sound: %s", dlerror());
        return std::nullopt;
    }
    bool found = true;
    auto load = [&](auto& function, const char* name) {
        void* symbol = dlsym(library, name);
        found = found && symbol;
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(symbol);
    };
    SdlMixerLibrary mixer{};
    load(mixer.Init, "Mix_Init");
    load(mixer.Quit, "Mix_Quit");
    load(mixer.OpenAudio, "Mix_OpenAudio");
    load(mixer.CloseAudio, "Mix_CloseAudio");
    load(mixer.AllocateChannels, "Mix_AllocateChannels");
    load(mixer.LoadMUS, "Mix_LoadMUS");
    load(mixer.FreeMusic, "Mix_FreeMusic");
    load(mixer.PlayMusic, "Mix_PlayMusic");
    load(mixer.HaltMusic, "Mix_HaltMusic");
    load(mixer.PauseMusic, "Mix_PauseMusic");
    load(mixer.ResumeMusic, "Mix_ResumeMusic");
    load(mixer.PlayingMusic, "Mix_PlayingMusic");
    load(mixer.PausedMusic, "Mix_PausedMusic");
    load(mixer.VolumeMusic, "Mix_VolumeMusic");
    load(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    load(mixer.FreeChunk, "Mix_FreeChunk");
    load(mixer.PlayChannel, "Mix_PlayChannel");
    load(mixer.Pause, "Mix_Pause");
    load(mixer.Resume, "Mix_Resume");
    load(mixer.HaltChannel, "Mix_HaltChannel");
    load(mixer.Volume, "Mix_Volume");
    if (!found) {
        Log::debug("SdlAudioEngine", "SDL2_mixer lacks a function, playing without sound");
        return std::nullopt;
    }
    return mixer;
}

}  // namespace

const SdlMixerLibrary* SdlMixerLibrary::get() {
    static const std::optional<SdlMixerLibrary> mixer = open();
    return mixer ? &*mixer : nullptr;
}

}  // namespace platform
