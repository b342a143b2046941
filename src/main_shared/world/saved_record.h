// Saving and restoring a record through its field list.
#pragma once

#include <cstdint>

#include "misc/bytes.h"
#include "world/segment.h"

template <typename Record>
void write_record(ByteWriter& out, Record record, void (*fields)(ByteStream&, Record&)) {
    fields(out, record);
}

// A record that does not fit fails the stream, and leaves the table's entry as it was.
template <typename Record>
void read_checked_record(ByteReader& in, Record& entry, void (*fields)(ByteStream&, Record&),
                         bool (*fits)(const Record&)) {
    Record record{};
    fields(in, record);
    if (in.ok() && fits(record))
        entry = record;
    else
        in.fail();
}

// For a trigger's sides, which are stored as all the segments and then all the side numbers.
void link_fields(ByteStream& io, auto& links) {
    for (int16_t& segnum : links.seg)
        io.i16(segnum);
    for (int16_t& sidenum : links.side)
        io.i16(sidenum);
}

template <typename Links>
bool links_fit_level(const Links& links) {
    if (!index_in_range(links.num_links, links.seg.size() + 1))
        return false;
    for (int i = 0; i < links.num_links; i++)
        if (!side_exists(links.seg[i], links.side[i]))
            return false;
    return true;
}
