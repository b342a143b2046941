/*
 * Carries datagrams between game and test through two lists: one waits for device_receive, the
 * other collects what device_send was given. Both depend on the open port, for without one
 * injected datagrams are dropped and sends fail. The hooks run inside the game's own calls, so a
 * test can answer in the middle of them.
 */
#include "support/network.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/device.h"
#include "support/hook.h"

namespace {

struct Arrival {
    ip_address from;
    std::vector<uint8_t> bytes;
};

std::optional<uint16_t> Open_port;
std::deque<Arrival> Waiting;
std::vector<test::Datagram> Sent;
test::Hook<const test::Datagram&> Send_hook;
test::Hook<> Idle_hook;

}  // namespace

namespace test {

std::optional<uint16_t> open_port() {
    return Open_port;
}

void inject_datagram(const ip_address& from, std::span<const uint8_t> bytes) {
    if (Open_port)
        Waiting.push_back({from, {bytes.begin(), bytes.end()}});
}

std::vector<Datagram> take_sent_datagrams() {
    return std::exchange(Sent, {});
}

void on_send(std::function<void(const Datagram&)> hook) {
    Send_hook.set(std::move(hook));
}

void on_network_idle(std::function<void()> hook) {
    Idle_hook.set(std::move(hook));
}

}  // namespace test

bool device_start_network() {
    return true;
}

std::optional<ip_address> device_open_socket(uint16_t port) {
    // Clearing comes before the port check, so a refused port also leaves the old socket closed
    // and its datagrams gone.
    Waiting.clear();
    Open_port.reset();
    if (test::Ports_in_use.contains(port))
        return std::nullopt;
    Open_port = port;
    return test::Local_address;
}

std::optional<ReceivedDatagram> device_receive(std::span<uint8_t> buffer) {
    if (Waiting.empty())
        Idle_hook.run();
    // Looks again because the idle hook may have injected a datagram, which this same call then
    // returns.
    if (Waiting.empty())
        return std::nullopt;
    const Arrival arrival = std::move(Waiting.front());
    Waiting.pop_front();
    if (arrival.bytes.size() > buffer.size())
        return std::nullopt;
    std::ranges::copy(arrival.bytes, buffer.begin());
    return ReceivedDatagram{arrival.from, arrival.bytes.size()};
}

bool device_send(std::span<const uint8_t> data, const ip_address& address, uint16_t port) {
    if (!Open_port)
        return false;
    // The echo is queued before the send hook runs, so it arrives ahead of any answer the hook
    // injects.
    if (test::Hears_itself && (address == IP_BROADCAST || address == test::Local_address))
        test::inject_datagram(test::Local_address, data);
    test::Datagram datagram = {address, port, {data.begin(), data.end()}};
    // The hook's run is false only when there is none, so a datagram is listed or handed over, not
    // both.
    if (!Send_hook.run(datagram))
        Sent.push_back(std::move(datagram));
    return true;
}
