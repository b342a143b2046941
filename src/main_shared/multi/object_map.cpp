/*
 * Two tables translate object numbers between machines: from a local number to the owner's, and
 * from an owner and his number back to the local one. Recording a pair fills both, and
 * object_owner with them, for the lookups to read. A reset has to come first, because static
 * storage starts as zeros and zero is a valid number.
 */
#include "multi/object_map.h"

#include "flow/player.h"
#include "misc/bytes.h"

namespace {

std::array<int16_t, MAX_OBJECTS> object_remote_num;
std::array<std::array<int16_t, MAX_OBJECTS>, MAX_PLAYERS> object_local_num;  // by owner

}  // namespace

void multi_reset_object_map() {
    object_owner.fill(-1);
    object_remote_num.fill(-1);
    for (auto& numbers : object_local_num)
        numbers.fill(-1);
}

void multi_record_own_objnum(int objnum) {
    multi_record_remote_objnum(objnum, {objnum, Player_num});
}

void multi_record_remote_objnum(int objnum, remote_object remote) {
    if (!index_in_range(objnum, MAX_OBJECTS) || !index_in_range(remote.number, MAX_OBJECTS) ||
        !index_in_range(remote.owner, MAX_PLAYERS))
        return;
    object_owner[objnum] = static_cast<int8_t>(remote.owner);
    object_remote_num[objnum] = static_cast<int16_t>(remote.number);
    object_local_num[remote.owner][remote.number] = static_cast<int16_t>(objnum);
}

remote_object multi_remote_objnum_of(int objnum) {
    if (!index_in_range(objnum, Highest_object_index + 1))
        return {-1, -1};
    const int8_t owner = object_owner[objnum];
    // An object without an owner in play, such as -1, keeps its local number, so local 12 gives
    // {12, -1}.
    if (!index_in_range(owner, N_players))
        return {objnum, -1};
    return {object_remote_num[objnum], owner};
}

int multi_local_objnum_of(remote_object remote) {
    if (!index_in_range(remote.number, MAX_OBJECTS) || !none_or_in_range(remote.owner, N_players))
        return -1;
    return remote.owner == -1 ? remote.number : object_local_num[remote.owner][remote.number];
}

object* object_of_type(int objnum, object_type type) {
    return object_exists(objnum) && Objects[objnum].type == type ? &Objects[objnum] : nullptr;
}
