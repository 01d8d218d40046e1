#pragma once

/// True when OpenAL opens its default playback device and makes a context on it; the device is closed
/// again. Quiet: what the libraries print on the way is dropped.
bool audioDeviceOpens();
