// The 264-byte object record of saved games, and the checks that any object from outside must pass.
#pragma once

#include "misc/bytes.h"
#include "world/object.h"

void object_write_saved(const object& obj, ByteWriter& out);

// Sets only the fields that the record carries. Fails the stream when the object is not sound.
void object_read_saved(object& obj, ByteReader& in);

// Every number in it that will index a table lies inside that table. For objects from levels, saved
// games, packets and demos.
bool object_is_sound(const object& obj);
