// The beacons that players drop, each with a line of text.
#pragma once

#include <array>

#include "misc/fixed_text.h"
#include "world/object.h"

// A single player has slots 0..8; in a netgame player p has slots 2p and 2p + 1.
constexpr int MAX_MARKER_SLOTS = 16;
constexpr int GUIDEBOT_MARKER_SLOT = 10;

inline std::array<int, MAX_MARKER_SLOTS> Marker_object;  // -1 for an empty slot
inline std::array<vm_vector, MAX_MARKER_SLOTS> Marker_position;
inline std::array<FixedText<39>, MAX_MARKER_SLOTS> Marker_message;
inline std::array<FixedText<8>, MAX_MARKER_SLOTS> Marker_owner;

inline bool Marker_input_active;
inline FixedText<39> Marker_input_text;

// The object's number, or -1.
int marker_object_create(const vm_vector& pos, int segnum, const vm_matrix& orient, int id);

// Replaces the slot's marker, if it has one.
void marker_place(int slot, const vm_vector& pos, int segnum, const vm_matrix& orient);
void marker_remove(int slot);

// The local player numbers his markers from 0.
int local_marker_count();
int local_marker_slot(int number);

void automap_begin_marker();
void automap_marker_key(int key);
void automap_drop_guidebot_marker(const object& guide);
