// The byte stream into frame assembly. A script's messages are scrambled as a server would, so that they pass the
// check byte; the data of a `kServe` step joins the stream as it is, and a `kNotify` step damages one byte.

#include <algorithm>

#include "engine/base/Clock.h"
#include "runtime/net/FrameCodec.h"
#include "tests/fuzz/Targets.h"
#include "tests/fuzz/script/Script.h"

namespace fuzz {
namespace {

using namespace NetEngine;

/// Hands the bytes over in portions of that size, and gives the messages that came of them.
Script receive(FrameCodec& codec, std::string_view bytes, std::size_t portion) {
    Script messages;
    const auto collect = [&](std::uint16_t main, std::uint16_t sub, Payload payload) {
        messages.push_back({Step::kGameMessage, main, sub, std::string(payload.bytes())});
    };
    try {
        for (std::size_t at = 0; at < bytes.size(); at += portion) {
            codec.BuildReadyPackets(bytes.substr(at, portion));
            codec.ParseReadyPackets(collect);
        }
    } catch (const frame::Malformed&) {
        codec.ParseReadyPackets(collect);
    }
    return messages;
}

void tryStream(std::string_view input) {
    FrameCodec client(Side::kClient);
    FrameCodec server(Side::kServer);
    std::string greeting;
    client.encode(greeting, frame::kHeartBeatMain, frame::kHeartBeatSub, {});
    receive(server, greeting, greeting.size());

    std::string stream;
    Script intact;
    bool damaged = false;
    for (const Step& step : parseScript(input)) {
        if (step.isMessage()) {
            server.encode(stream, step.first, step.second, step.data);
            if (!damaged) intact.push_back({Step::kGameMessage, step.first, step.second, step.data});
        } else if (step.kind == Step::kServe) {
            stream += step.data;
            damaged = true;
        } else if (step.kind == Step::kNotify && !stream.empty()) {
            stream[stream.size() - 1 - step.first % stream.size()] ^= static_cast<char>(1 << step.second % 8);
            intact.clear();
            damaged = true;
        }
    }

    const std::size_t portion = 1 + input.size() % 61 * (input.size() % 97);
    const std::string received = toBytes(receive(client, stream, portion));
    require(damaged ? received.starts_with(toBytes(intact)) : received == toBytes(intact),
            "the messages before any damage arrive as they were sent");

    // The input itself as a stream: to a client that has not spoken yet, and to a server that awaits its key.
    for (const Side side : {Side::kClient, Side::kServer}) {
        FrameCodec fresh(side);
        receive(fresh, input.substr(std::min(input.find(frame::kVersion), input.size())), portion);
    }
}

}  // namespace

Target makeFramesTarget() {
    static const engine::VirtualClock clock(1'000'000);
    engine::useClock(&clock);
    return tryStream;
}

}  // namespace fuzz
