// Scrambling can be no faster than its key chain, in which each word waits for the one before. The bare chain is
// therefore the measure for the other figures.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Allocations.h"
#include "runtime/net/Connection.h"
#include "runtime/net/NetManager.h"

namespace {

using namespace NetEngine;

constexpr std::size_t kFrameSize = 8192;

// Lets the library report bytes per second. It fits just those benchmarks that handle kFrameSize
// bytes per iteration.
void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * kFrameSize);
}

void BareKeyChain(benchmark::State& state) {
    std::vector<std::uint32_t> words(kFrameSize / sizeof(std::uint32_t), 7);
    std::uint32_t key = scrambling::kInitialKey;
    for (auto _ : state) {
        // Each of the 2048 words is scrambled in place, and the next key comes from the scrambled
        // word, not the plain one. The key also runs on from one iteration to the next.
        for (std::uint32_t& word : words) key = Scrambler::nextKey(word ^= key);
        benchmark::DoNotOptimize(words.data());
    }
    countBytes(state);
}
BENCHMARK(BareKeyChain);

void ScrambleFrame(benchmark::State& state) {
    Scrambler client(Side::kClient);
    // Leaves room for kKeySize bytes on top of the frame.
    std::vector<char> buffer(kFrameSize + frame::kKeySize);
    for (auto _ : state) benchmark::DoNotOptimize(client.EncryptBuffer(buffer, kFrameSize));
    countBytes(state);
}
BENCHMARK(ScrambleFrame);

void UnscrambleFrame(benchmark::State& state) {
    Scrambler client(Side::kClient);
    Scrambler server(Side::kServer);
    std::vector<char> sent(kFrameSize);
    // The server reads a frame of the client's first, so that its keys match before it scrambles
    // the full frame. EncryptBuffer's result is the length to hand over.
    server.CrevasseBuffer({sent.data(), client.EncryptBuffer(sent, frame::kHeaderSize)});
    server.EncryptBuffer(sent, kFrameSize);

    std::vector<char> received;
    for (auto _ : state) {
        // Unscrambling changes both the scrambler and the buffer, so each iteration starts from
        // fresh copies. The copying is part of the measured time.
        Scrambler atThatFrame = client;
        received = sent;
        benchmark::DoNotOptimize(atThatFrame.CrevasseBuffer(received));
    }
    countBytes(state);
}
BENCHMARK(UnscrambleFrame);

struct CountingSink final : INetManagerCallback {
    void OnConnect(int) override {}
    void OnReconnected(int) override {}
    void OnDisconnect(int) override {}
    void OnPacket(int, std::uint16_t, std::uint16_t, Payload) override { ++frames; }

    // The benchmark watches this count to learn that a frame has arrived.
    std::int64_t frames = 0;
};

/// From the loopback socket to the sink.
void ReceiveFrame(benchmark::State& state) {
    BaseSock listener;
    listener.Create();
    // Port 0 lets the system choose a free port, which localPort() then tells.
    listener.Bind(0, BaseSock::Reach::kLoopback);
    CountingSink sink;
    NetManager net;
    net.connectServer({"127.0.0.1", listener.localPort()}, SOCKET_GAME, &sink);
    // Gives the server a first frame from the client to read, before it sends any itself.
    net.Send(SOCKET_GAME, frame::kHeartBeatMain, frame::kHeartBeatSub);
    Connection server(listener.Accept().value(), Side::kServer);
    server.poll([](auto...) {});

    // The argument is the length of the whole frame, so the header is taken off to get the
    // payload.
    const std::string payload(state.range(0) - frame::kHeaderSize, 'x');
    const auto passOneFrame = [&] {
        server.send(100, 1, payload);
        // One update may come before the data does, so updates go on until the sink has counted
        // another frame.
        for (const auto before = sink.frames; sink.frames == before;) net.OnUpdate(0);
    };
    // One frame goes through uncounted, so that buffers can reach their size first.
    passOneFrame();

    // The count is per thread, and sending and receiving both run on this one, so the figure
    // covers both ends.
    const auto allocationsWhenWarm = allocationCount();
    for (auto _ : state) passOneFrame();
    const auto allocations = static_cast<double>(allocationCount() - allocationsWhenWarm);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReceiveFrame)->Arg(48)->Arg(kFrameSize);

}  // namespace
