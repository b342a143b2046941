#include "world/random_vector.h"

#include "misc/rand.h"

vm_vector vec_random_unit() {
    const fix x = (rand_next() - 0x4000) | 1;  // odd, so that the vector is never zero
    const fix y = rand_next() - 0x4000;
    const fix z = rand_next() - 0x4000;
    return vm_vec_copy_normalize_quick({x, y, z});
}
