/*
 * Runs one test as several processes, each a whole machine with its own folder and address.
 * LanTest::on_machines forks them; every child sets up This_machine, runs the script inside the
 * program and reports by its exit status, which await_machines turns into test failures in the
 * parent. Datagrams travel over the shared Wire or over real UDP sockets, while notes and deaths
 * use the Wire in both cases. share, meet and expect_agreed_text are built on notes, one from each
 * machine per call, so all living machines must make these calls in the same order.
 */
#include "net/lan_test.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

#include "data/game_text.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/main_menu.h"
#include "misc/text.h"
#include "multi/network.h"
#include "net/wire.h"
#include "platform/os/sockets.h"
#include "platform/udp.h"

namespace fs = std::filesystem;
using test::Wire;

namespace {

// After FAILED the other machines may finish their scripts; BROKE_OFF makes await_machines kill
// them.
enum ExitStatus { PASSED, FAILED, BROKE_OFF };

// Longer than any wait of the machine that is being waited for.
constexpr double MEETING_PATIENCE = 5 * test::DEFAULT_PATIENCE;

// This process's end of the network.
class Machine {
public:
    Machine(Wire& wire, int number, bool over_udp)
        : wire_(wire), number_(number), over_udp_(over_udp), peers_(wire.machines()) {
        if (over_udp)
            move_to_own_host();
        test::Local_address = test::machine_address(number);
        test::Hears_itself = !over_udp;
        // Both callbacks hold on to `this`, so a Machine must stay where it was built.
        // This_machine keeps it there until the process ends.
        test::on_send([this](const test::Datagram& datagram) { send(datagram); });
        test::on_network_idle([this] { listen(); });
    }

    int number() const { return number_; }

    std::vector<std::optional<std::string>> share(const std::string& text, test::Place place) {
        wire_.post(number_, {Wire::Kind::NOTE, {.bytes = {text.begin(), text.end()}}});
        // A dead machine is not waited for, but a note that it left behind still counts.
        const auto has_spoken = [](const Peer& peer) { return peer.dead || !peer.notes.empty(); };
        test::wait_until(
            [&] {
                listen();
                return std::ranges::all_of(peers_, has_spoken);
            },
            MEETING_PATIENCE, place);
        std::vector<std::optional<std::string>> texts(peers_.size());
        for (size_t i = 0; i < peers_.size(); ++i) {
            if (!peers_[i].notes.empty()) {
                // Takes one note from each machine. A faster one may have sent its next note
                // already, which stays queued for the next call. A machine that died without a
                // note leaves its place empty.
                texts[i] = peers_[i].notes.front();
                peers_[i].notes.pop_front();
            }
        }
        return texts;
    }

    // Leaves with _exit, so the child does not go on with the test runner it inherited from the
    // parent. That skips the flushing of stdio, hence the fflush. A script that came to its end
    // still counts as FAILED if an expectation did not hold.
    [[noreturn]] void end(ExitStatus status) {
        wire_.post(number_, {Wire::Kind::DEATH, {}});
        wire_.retire(number_);
        std::fflush(nullptr);
        _exit(status == PASSED && testing::Test::HasFailure() ? FAILED : status);
    }

    // Returns true to swallow a datagram; empty means that all go out.
    std::function<bool(const test::Datagram&)> loses;

private:
    struct Peer {
        std::deque<std::string> notes;
        bool dead = false;
    };

    // No socket is ever opened outside such a host.
    void move_to_own_host() const {
        // Hosts are numbered from 1, machines from 0.
        const std::string path = "/run/netns/host" + std::to_string(number_ + 1);
        const int host = open(path.c_str(), O_RDONLY);
        if (host < 0 || setns(host, CLONE_NEWNET) != 0) {
            std::fputs("run this through tests/net/with_lan\n", stderr);
            _exit(BROKE_OFF);
        }
        // The process stays in the namespace without the descriptor.
        close(host);
    }

    const UdpSocket& socket() {
        const std::optional<uint16_t> port = test::open_port();
        // Opens the socket on first use and again whenever the game changes its port. exchange()
        // notes the port before the attempt, so a failure is reported once and not at each call.
        if (port && port != std::exchange(bound_port_, port) && !socket_.open(*port))
            ADD_FAILURE() << "cannot open port " << *port;
        return socket_;
    }

    void send(const test::Datagram& datagram) {
        if (loses && loses(datagram))
            return;
        if (over_udp_)
            socket().send(datagram.bytes, datagram.to, datagram.port);
        else
            wire_.post(number_, {Wire::Kind::DATAGRAM, datagram});
    }

    void take(int sender, const Wire::Parcel& parcel) {
        const test::Datagram& content = parcel.content;
        // Applies to datagrams only; notes and deaths concern everyone. A datagram for another
        // port than the open one is lost, as on a real network.
        const bool for_me = content.to == IP_BROADCAST || content.to == test::Local_address;
        if (parcel.kind == Wire::Kind::DEATH)
            peers_[sender].dead = true;
        else if (parcel.kind == Wire::Kind::NOTE)
            peers_[sender].notes.emplace_back(content.bytes.begin(), content.bytes.end());
        else if (sender != number_ && for_me && content.port == test::open_port())
            test::inject_datagram(test::machine_address(sender), content.bytes);
    }

    void listen() {
        // Needed over UDP too, where the wire still carries notes and deaths.
        wire_.catch_up(number_,
                       [this](int sender, const Wire::Parcel& parcel) { take(sender, parcel); });
        if (!over_udp_)
            return;
        ipx_buffer buffer;
        while (const std::optional<ReceivedDatagram> datagram = socket().receive(buffer))
            test::inject_datagram(datagram->sender, std::span(buffer).first(datagram->length));
    }

    Wire& wire_;
    int number_;
    bool over_udp_;
    std::vector<Peer> peers_;
    UdpSocket socket_;
    std::optional<uint16_t> bound_port_;
};

// Set in the children alone. The parent's stays empty, so share() and whatever relies on it belong
// inside a script.
std::optional<Machine> This_machine;

std::string machine_folder(int machine) {
    return "machine" + std::to_string(machine);
}

void make_machine_folders(int count) {
    // Listed in full before the first folder is made; otherwise the machines' folders would be
    // copied into one another.
    const std::vector<fs::path> files(fs::directory_iterator("."), {});
    for (int machine = 0; machine < count; ++machine) {
        fs::create_directory(machine_folder(machine));
        for (const fs::path& file : files)
            fs::copy(file, machine_folder(machine) / file,
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
}

// When one breaks off the others are stopped, since they could only wait for it in vain.
void await_machines(std::map<pid_t, int> running) {
    bool stopping = false;
    while (!running.empty()) {
        int status = 0;
        // Taking the entry out both names the machine and shortens the list of those awaited.
        const auto ended = running.extract(wait(&status));
        // Once stopping, the remaining machines die by the signal sent below, which is no failure
        // of their own.
        if (!ended || status == 0 || stopping)
            continue;
        ADD_FAILURE() << "machine " << ended.mapped() << " failed, with wait status " << status;
        // A death by signal or any exit status but FAILED means that the script was cut off, and
        // the others might wait for this machine until their patience ends.
        stopping = !WIFEXITED(status) || WEXITSTATUS(status) != FAILED;
        for (const auto& [process, machine] : running) {
            if (stopping)
                kill(process, SIGKILL);
        }
    }
}

}  // namespace

void LanTest::on_machines(int count, const MachineScript& script) {
    const auto run_script = [&] {
        const int me = This_machine->number();
        SCOPED_TRACE("machine " + std::to_string(me));
        test::create_pilot(test::machine_callsign(me));
        // Goes into the machine's own folder, the current one by now.
        for (size_t i = 0; i < levels.size(); ++i)
            test::replace_file(Level_names[i].c_str(), test::level_file(levels[i]));
        test::menu_choose(game_text(TXT_MULTIPLAYER));
        script(me);
        // Keeps every machine in the game until the slowest script is done.
        test::meet();
        This_machine->end(PASSED);
    };

    test::remove_movies_and_briefings();
    make_machine_folders(count);
    // Made before the fork, so that all children share it.
    Wire wire(count);
    std::map<pid_t, int> running;
    // Output still buffered here would otherwise be copied into each child and printed several
    // times.
    std::fflush(nullptr);
    for (int machine = 0; machine < count; ++machine) {
        const pid_t process = fork();
        ASSERT_NE(process, -1);
        if (process != 0) {
            running[process] = machine;
            continue;
        }
        // The children die with the parent, also when it is killed while they wait for each other.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        fs::current_path(machine_folder(machine));
        This_machine.emplace(wire, machine, over_udp);
        // An exception that got past this would reach the test runner in the child, which would
        // then carry on as a second parent.
        try {
            run_program(run_script);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "machine " << machine << ": " << error.what();
        }
        // Reached only after an exception or when the program ends before the script does, since
        // run_script itself does not return.
        This_machine->end(BROKE_OFF);
    }
    await_machines(running);
}

void LanTest::play_together(int count, const test::GameSetup& setup, const MachineScript& script) {
    on_machines(count, [&](int me) {
        test::start_netgame(count, setup);
        script(me);
    });
}

namespace test {

ip_address machine_address(int machine) {
    return {10, 77, 0, static_cast<uint8_t>(machine + 1)};
}

std::string machine_callsign(int machine) {
    // at() throws past nine machines.
    static const std::vector<std::string> names = {"ada", "bob", "cyd", "dot", "eve",
                                                   "fay", "gus", "hal", "ida"};
    return names.at(machine);
}

// Player starts fill segments 1 to MAX_PLAYERS - 1 and the reactor stands in the last, so length
// should exceed MAX_PLAYERS to keep them apart.
sample::Mine arena(int length) {
    constexpr int COOP_PLAYERS = 4;
    sample::Mine mine = sample::corridor(length);
    for (int segment = 1; segment < MAX_PLAYERS; ++segment)
        mine.player(segment);
    for (int segment = 1; segment < COOP_PLAYERS; ++segment)
        mine.coop_start(segment);
    mine.reactor(length - 1);
    return mine;
}

void meet(Place place) {
    // An empty note is a note all the same, so this returns once each machine has called it or
    // died.
    share("", place);
}

std::vector<std::optional<std::string>> share(const std::string& text, Place place) {
    return This_machine->share(text, place);
}

void expect_agreed_text(const std::string& text, Place place) {
    const std::vector<std::optional<std::string>> texts = share(text, place);
    // The first machine that spoke sets the standard. One is found in any case, because share()
    // also waits for this machine's own note.
    const auto first =
        std::ranges::find_if(texts, [](const auto& other) { return other.has_value(); });
    if (text != **first) {
        ADD_FAILURE_AT(place.file_name(), static_cast<int>(place.line()))
            << "machine " << first - texts.begin() << " has " << **first << ", this one " << text;
    }
}

// The game gets no chance to say goodbye to the other players, which is the point. PASSED keeps
// the parent from taking it for a failure.
void pull_the_plug() {
    This_machine->end(PASSED);
}

void lose_datagrams(std::function<bool(const Datagram&)> filter) {
    // There is one filter at a time; a new one replaces the last.
    This_machine->loses = std::move(filter);
}

void start_hosted_game(int players) {
    wait_for_menu(game_text(TXT_SELECT_PLAYERS_BEFORE));
    wait_until([=] { return N_players == players; });
    hit_key(KEY_ENTER);
    // Team games put one more menu before the start.
    if (game_is(GM_TEAM))
        menu_choose(game_text(TXT_ACCEPT));
    wait_until_flying();
}

void open_game_list() {
    wait_for_menu(game_text(TXT_MULTIPLAYER_TITLE));
    menu_choose(menu_multiplayer_labels()[1]);
}

void join_by_address(int host) {
    const ip_address address = machine_address(host);
    menu_choose("CONNECT TO IP ADDRESS");
    wait_for_menu("Enter IP address");
    type_text(text_format("%d.%d.%d.%d", address[0], address[1], address[2], address[3]));
    hit_key(KEY_ENTER);
}

void wait_until_flying(Place place) {
    wait_until([] { return Network_status == NETSTAT_IN_GAME; }, DEFAULT_PATIENCE, place);
    // The status alone does not show that the game is running, so three more frames have to pass.
    const int goal = Frame_counter + 3;
    wait_until([=] { return Frame_counter >= goal; }, DEFAULT_PATIENCE, place);
}

void start_netgame(int players, const GameSetup& setup) {
    const int me = This_machine->number();
    if (me == 0)
        host_game(setup);
    // One at a time, so that they are listed in order.
    for (int guest = 1; guest < players; ++guest) {
        // With three players, machine 1 joins while the host waits for N_players > 1. Only then
        // does the host come to the next meeting, which holds machine 2 back until its turn.
        meet();
        if (me == guest)
            join_listed_game();
        else if (me == 0)
            wait_until([=] { return N_players > guest; });
    }
    if (me == 0)
        start_hosted_game(players);
    else if (me < players)
        wait_until_flying();
    meet();
}

void leave_netgame() {
    hit_key(KEY_ESC);
    dismiss_box(game_text(TXT_ABORT_GAME));
    wait_until([] { return !game_is(GM_MULTI); });
}

}  // namespace test
