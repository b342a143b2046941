// What kind of game is running, and the way out of it.
#pragma once

enum function_mode { FMODE_EXIT, FMODE_MENU, FMODE_GAME };

inline function_mode Function_mode = FMODE_MENU;

// Bits of Game_mode. A single-player game has none of them.
constexpr int GM_NETWORK = 0x004;
constexpr int GM_MULTI_ROBOTS = 0x008;
constexpr int GM_MULTI_COOP = 0x010;
constexpr int GM_MULTI = 0x026;  // any of these
constexpr int GM_GAME_OVER = 0x080;
constexpr int GM_TEAM = 0x100;
constexpr int GM_CAPTURE = 0x200;
constexpr int GM_HOARD = 0x400;

inline int Game_mode = GM_GAME_OVER;

inline bool game_is(int mode_bits) {
    return (Game_mode & mode_bits) != 0;
}

inline int Difficulty_level = 1;
inline bool Autodemo_mode;

constexpr int SUSPEND_ROBOTS = 1;
inline int Game_suspended;

// Non-zero while the ship leaves the level.
inline int Endlevel_sequence;

// Every end of a game jumps here, from however deep. The stack unwinds on the way.
class GameExit {
public:
    [[noreturn]] void jump() const { throw Jump{}; }

    // Runs `body` with a landing in place. True when a jump ended it.
    bool landed_from(auto&& body) const {
        try {
            body();
            return false;
        } catch (const Jump&) {
            return true;
        }
    }

private:
    struct Jump {};
};

inline constexpr GameExit Game_exit_jmp_buf;
