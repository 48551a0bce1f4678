#pragma once

/// The kind ids under which the login server lists its game servers.
enum GameKindId : int {
    kKindTS = 986,
    kKindSY = 987,
    kKindBullPrivate = 991,
    kKindBull = 994,
    kKindMain = 997,
    kKindThree = 998,
};
