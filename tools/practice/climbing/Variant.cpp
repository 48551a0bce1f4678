/*
 * Builds the settings for each climbing game, naming its rules and its message writer and leaving
 * unnamed fields at the defaults of the struct.
 */
#include "tools/practice/climbing/Variant.h"

#include "games/main4/CDaGun4.h"
#include "games/sy/CDaGunSY.h"
#include "games/three/CDaGong3.h"
#include "games/three/Messages.h"
#include "games/ts/CDaGunTS.h"
#include "tools/practice/climbing/Dialect.h"

namespace practice {

Variant mainVariant() {
    return {.rules = QXDaGun4::CDaGun4(), .makeDialect = makeFourSeatDialect};
}

Variant threePlayerVariant() {
    // The bottom cards leave the banker without a partner. A roar doubles, and the hand goes on
    // until one whole side is out.
    return {.rules = CDaGong3(),
            .seats = DaGong3::kSeats,
            .bottomCards = DaGong3::kBottomCards,
            .roarMultiple = 2,
            .roarerMustGoOutFirst = false,
            .makeDialect = makeThreeSeatDialect};
}

Variant syVariant() {
    return {.rules = QXDaGunSY::CDaGunSY(), .bonuses = true, .makeDialect = makeFourSeatDialect};
}

Variant tsVariant() {
    return {.rules = QXDaGunTS::CDaGunTS(), .bonuses = true, .makeDialect = makeTSDialect};
}

}  // namespace practice
