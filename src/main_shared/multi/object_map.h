// The same object has another number on each machine.
#pragma once

#include <array>
#include <cstdint>

#include "world/object.h"

// An owner of -1 means that the number is the same everywhere.
struct remote_object {
    int number;
    int owner;
};

inline std::array<int8_t, MAX_OBJECTS> object_owner;

void multi_reset_object_map();

// Both ignore numbers outside the tables.
void multi_record_own_objnum(int objnum);
void multi_record_remote_objnum(int objnum, remote_object remote);
remote_object multi_remote_objnum_of(int objnum);

// -1 when it has none here.
int multi_local_objnum_of(remote_object remote);

// Null unless the number names an object of that type here.
object* object_of_type(int objnum, object_type type);
