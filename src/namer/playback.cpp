/*
 * Turns the rewind and play flags into frame steps for one timer tick; with both set at frame 5 it
 * selects 4, then 5 again.
 */
#include "namer/playback.h"

std::vector<int> PlaybackTick(PlaybackFlags& flags, int currentFrame)
{
    std::vector<int> selected;
    int frame = currentFrame;
    if (flags.RewindOn) {
        if (frame > 1)
            selected.push_back(--frame);
        if (frame == 1)
            flags.RewindOn = false;
    }
    if (flags.PlayOn) {
        if (frame < 8)
            selected.push_back(++frame);
        if (frame == 8)
            flags.PlayOn = false;
    }
    return selected;
}
