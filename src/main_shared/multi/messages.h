// The messages that ride in frame packets: their way out, and their way in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "misc/bytes.h"
#include "multi/message_types.h"
#include "multi/object_map.h"
#include "world/object.h"

constexpr size_t LONGEST_MESSAGE = 142;
using multi_message_buffer = std::array<uint8_t, LONGEST_MESSAGE>;

// Built field by field: Message(MULTI_TRIGGER).sender().byte(trigger_num).send(). It has the length
// of its type: what is left out is zero, and what lies beyond is not sent.
class Message {
public:
    explicit Message(int type) { byte(type); }

    Message& byte(int value);
    Message& i16(int value);
    Message& i32(int32_t value);
    Message& vector(const vm_vector& value);
    Message& block(std::span<const uint8_t> values);
    // Terminated only when it is shorter than the field.
    Message& text(std::string_view characters, size_t width);

    // The local player's number.
    Message& sender();
    // As every machine can find it: a number and its owner.
    Message& shared_object(int objnum);
    Message& position(const object& obj, bool padded);

    template <typename Record>
    Message& record(Record value, void (*fields)(ByteStream&, Record&)) {
        ByteWriter out{std::span(buffer_).subspan(size_)};
        fields(out, value);
        size_ += out.position();
        return *this;
    }

    std::span<const uint8_t> bytes() const;
    void send() const;

private:
    // Queuing can flush a full frame, which sends messages of its own: so each has its own buffer.
    multi_message_buffer buffer_{};
    size_t size_ = 0;
};

// Read field by field, from the byte after the type. None of it can be trusted.
class ReceivedMessage {
public:
    ReceivedMessage(std::span<const uint8_t> bytes, int from);

    int byte() { return stream_read_u8(in); }
    int i8() { return stream_read_s8(in); }
    int i16() { return stream_read_s16(in); }
    int u16() { return stream_read_u16(in); }
    int32_t i32() { return stream_read_s32(in); }
    vm_vector vector() { return stream_read_vector(in); }
    std::string_view text(size_t width);
    remote_object shared_object();

    // Takes a player number. Nobody may speak for another player, or without being in the game.
    bool names_sender() { return is_sender(i8()); }
    bool is_sender(int player_num) const;
    object& sender_ship() const;

    ByteReader in;
    const int type;
    const int sender;
};

void multi_queue_message(std::span<const uint8_t> message, bool urgent);

// Handles the message area of a packet that came from that player.
void multi_split_messages(std::span<const uint8_t> data, int sender);
