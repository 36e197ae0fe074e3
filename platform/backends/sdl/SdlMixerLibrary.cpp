/*
 * Looks up SDL2_mixer's functions by name on the first call to get() and hands every caller the
 * same table of pointers, or nullptr when the table could not be filled.
 */
#include "platform/backends/sdl/SdlMixerLibrary.h"

#include "platform/backends/sdl/DynamicLibrary.h"

namespace platform {

const SdlMixerLibrary* SdlMixerLibrary::get() {
    // A static local is initialised once, even when several threads arrive together. An empty
    // result is kept as well, so later calls return nullptr without another attempt.
    static const std::optional<SdlMixerLibrary> mixer = DynamicLibrary::functions<SdlMixerLibrary>(
        "libSDL2_mixer-2.0.so.0", "SdlAudioEngine", "playing without sound",
        [](DynamicLibrary& library, SdlMixerLibrary& mixer) {
            // The compiler cannot check these strings against the fields: each name must be the
            // function whose type the field was declared with.
            library.find(mixer.Init, "Mix_Init");
            library.find(mixer.Quit, "Mix_Quit");
            library.find(mixer.OpenAudio, "Mix_OpenAudio");
            library.find(mixer.CloseAudio, "Mix_CloseAudio");
            library.find(mixer.AllocateChannels, "Mix_AllocateChannels");
            library.find(mixer.LoadMUS, "Mix_LoadMUS");
            library.find(mixer.FreeMusic, "Mix_FreeMusic");
            library.find(mixer.PlayMusic, "Mix_PlayMusic");
            library.find(mixer.HaltMusic, "Mix_HaltMusic");
            library.find(mixer.PauseMusic, "Mix_PauseMusic");
            library.find(mixer.ResumeMusic, "Mix_ResumeMusic");
            library.find(mixer.PlayingMusic, "Mix_PlayingMusic");
            library.find(mixer.PausedMusic, "Mix_PausedMusic");
            library.find(mixer.VolumeMusic, "Mix_VolumeMusic");
            library.find(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
            library.find(mixer.FreeChunk, "Mix_FreeChunk");
            library.find(mixer.PlayChannel, "Mix_PlayChannel");
            library.find(mixer.Pause, "Mix_Pause");
            library.find(mixer.Resume, "Mix_Resume");
            library.find(mixer.HaltChannel, "Mix_HaltChannel");
            library.find(mixer.Volume, "Mix_Volume");
        });
    // Points into the static itself, so callers share it and must not free it.
    return mixer ? &*mixer : nullptr;
}

}  // namespace platform
