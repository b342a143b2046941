/*
 * Keeps one remembered loop and a ring of waiting announcements, both on channels borrowed from
 * the channel layer. The loop's request survives a pause, so resuming just starts it again.
 * Announcements play one at a time, and digi_queue_process has to be called repeatedly, since it
 * alone starts the next. A channel that is taken away is reported through
 * background_channel_released, or its old number would soon control another sound.
 */
#include "sound/background.h"

#include <array>

#include "platform/timer.h"
#include "sound/channels.h"
#include "sound/digi.h"
#include "sound/listener.h"

namespace {

sound_request Loop{.loaded_sound = -1, .volume = 0, .pan = PAN_CENTRE, .looping = true};
int Loop_channel = -1;

constexpr int QUEUE_SIZE = 32;  // one entry always stays free
constexpr fix MAX_QUEUE_WAIT = 30.0_fix;
constexpr fix ANNOUNCEMENT_VOLUME = F1_0 + 1;  // above 1.0, so that nothing takes its channel

struct queued_sound {
    fix time;
    int loaded_sound;
};

// The entry at the head is the one that plays.
struct sound_queue {
    std::array<queued_sound, QUEUE_SIZE> entries{};
    int head = 0, tail = 0;
    int channel = -1;

    static int after(int index) { return (index + 1) % QUEUE_SIZE; }
    bool empty() const { return head == tail; }
    bool full() const { return after(tail) == head; }
    const queued_sound& front() const { return entries[head]; }

    // The caller checks full() first; pushing a 32nd entry would make tail meet head, and the
    // queue would read as empty.
    void push(queued_sound sound) {
        entries[tail] = sound;
        tail = after(tail);
    }

    void pop() {
        head = after(head);
        channel = -1;
    }
};

sound_queue Queue;

}  // namespace

void digi_looping_start(int sound, fix volume, int loop_start, int loop_end) {
    const int loaded_sound = digi_map_sound(sound);
    if (loaded_sound < 0)
        return;
    Loop.loaded_sound = loaded_sound;
    Loop.volume = volume;
    Loop.loop_start = loop_start;
    Loop.loop_end = loop_end;
    digi_looping_resume();
}

// Also stored in the request, so that a loop paused now resumes at the new volume.
void digi_looping_volume_set(fix volume) {
    digi_channel_set_volume(Loop_channel, volume);
    Loop.volume = volume;
}

void digi_looping_stop() {
    digi_looping_pause();
    Loop.loaded_sound = -1;
}

void digi_looping_pause() {
    digi_channel_stop(Loop_channel);
}

void digi_looping_resume() {
    digi_channel_stop(Loop_channel);
    Loop_channel = digi_channel_start(Loop);
}

void digi_queue_sound(int sound) {
    const int loaded_sound = digi_map_sound(sound);
    if (loaded_sound < 0)
        return;
    if (!Queue.full())
        Queue.push({timer_fix_seconds(), loaded_sound});
    digi_queue_process();
}

void digi_queue_process() {
    if (digi_channel_is_playing(Queue.channel))
        return;
    // The channel is still set, so the head has played to its end. With -1 the head has yet to
    // start and must stay.
    if (Queue.channel >= 0)
        Queue.pop();

    while (!Queue.empty() && timer_fix_seconds() - Queue.front().time >= MAX_QUEUE_WAIT)
        Queue.pop();
    // If no channel is to be had, the head stays and is tried again on the next call, until it has
    // waited 30 seconds.
    if (!Queue.empty())
        Queue.channel =
            digi_channel_start({Queue.front().loaded_sound, ANNOUNCEMENT_VOLUME, PAN_CENTRE});
}

void digi_queue_clear() {
    Queue = {};
}

void background_channel_released(int channel) {
    if (channel == Loop_channel)
        Loop_channel = -1;
    if (channel == Queue.channel)
        Queue.pop();
}
