/*
 * Opens the default OpenAL device and a context on it, then destroys both, to tell whether audio
 * can work at all.
 */
#include "audio/DeviceProbe.hpp"

#include "audio/StderrSilencer.hpp"

#include <alc.h>

bool audioDeviceOpens()
{
    const StderrSilencer quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    const bool usable = context != nullptr;
    if (context)
        alcDestroyContext(context);
    alcCloseDevice(device);
    return usable;
}
