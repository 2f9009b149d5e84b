#pragma once

#include <vector>

// Playback of the eight frames, one step a tick of the main window's timer.
struct PlaybackFlags
{
    bool RewindOn = false;
    bool PlayOn = false;
};

// One tick with `currentFrame` (1 to 8) current: the frames selected in
// this tick, in order (each one a full frame selection), and the flags as
// the tick leaves them.
std::vector<int> PlaybackTick(PlaybackFlags& flags, int currentFrame);
