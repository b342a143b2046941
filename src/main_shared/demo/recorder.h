// The recording's file, for the routines that write events into it.
#pragma once

#include <cstdint>
#include <string_view>

#include "demo/demo.h"
#include "demo/format.h"

// The stream of the recording, with the event's code written; the game clock stands still until
// demo_event_end. That may finish the recording, when the disk is full.
ByteStream& demo_event_begin(demo_event code);
void demo_event_end();

// A value is stored at the width of its type.
void demo_put(ByteStream& out, uint8_t value);
void demo_put(ByteStream& out, int16_t value);
void demo_put(ByteStream& out, int32_t value);
void newdemo_put_vector(ByteStream& out, vm_vector value);
void newdemo_put_object(ByteStream& out, object obj);
void newdemo_put_string(ByteStream& out, std::string_view text);

inline void demo_put(ByteStream& out, const vm_vector& value) {
    newdemo_put_vector(out, value);
}

inline void demo_put(ByteStream& out, const object& obj) {
    newdemo_put_object(out, obj);
}

inline void demo_put(ByteStream& out, std::string_view text) {
    newdemo_put_string(out, text);
}

constexpr uint8_t as_byte(int value) {
    return static_cast<uint8_t>(value);
}

constexpr int16_t as_short(int value) {
    return static_cast<int16_t>(value);
}

void demo_write_event(demo_event code, const auto&... values) {
    if (!demo_is_recording())
        return;
    [[maybe_unused]] ByteStream& out = demo_event_begin(code);
    (demo_put(out, values), ...);
    demo_event_end();
}

// The bytes recorded so far.
int demo_recorded_size();

// Each game's own.
void demo_write_first_level_extras(ByteStream& out);
void demo_forget_recorded_views();
