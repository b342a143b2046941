/*
 * Drives typed and received chat on one staged machine, whose own player is number 0 and is called
 * "test". Outgoing lines go through the chat input keys and are read back from the raw messages;
 * incoming ones are heard as coming from bob and read from the display. Both sent() and
 * last_line() hand over only what is new since they were last asked, so the order of calls decides
 * which line a check sees.
 */
#include "multi/chat.h"

#include "data/game_text.h"
#include "flow/pilot.h"
#include "net/staged_game.h"

namespace {

class ChatTest : public StagedGame {
protected:
    static std::vector<std::string> lines_sent() {
        std::vector<std::string> lines;
        for (const Bytes& message : sent()) {
            // The text starts after the type and the sender's number, and ends at its zero byte.
            if (message[0] == MULTI_CHAT)
                lines.emplace_back(reinterpret_cast<const char*>(&message[2]));
        }
        return lines;
    }

    // What went out; empty for nothing.
    static std::string say(std::string_view line) {
        multi_begin_chat_input();
        Chat_line = line;
        multi_chat_input_key(KEY_ENTER);
        const auto lines = lines_sent();
        return lines.empty() ? "" : lines[0];
    }

    // The text field is 35 bytes wide, so a line of 35 characters arrives with no terminator. An
    // empty result means that the line was not displayed.
    static std::string shown(std::string_view line) {
        hear(BOB, from(BOB, MULTI_CHAT).text(line, 35));
        return last_line();
    }
};

TEST_F(ChatTest, AFullLineWrapsAndKeepsItsAddressee) {
    stage(0, [] {
        multi_begin_chat_input();
        // These are 33 characters, and the E typed next is the 34th, which fills the line. It is
        // sent up to the last space, and the broken word goes into a new line behind the same
        // addressee.
        Chat_line = "bob:meet me at the reactor in fiv";
        multi_chat_input_key(KEY_E);
        EXPECT_EQ(lines_sent(), std::vector<std::string>{"bob:meet me at the reactor in"});
        EXPECT_EQ(Chat_line, "bob:five");
        EXPECT_TRUE(Chat_typing);

        // With no space to break at, the whole line goes out and typing ends.
        Chat_line = std::string(33, 'e');
        multi_chat_input_key(KEY_E);
        EXPECT_EQ(lines_sent(), std::vector{std::string(34, 'e')});
        EXPECT_FALSE(Chat_typing);
    });
}

TEST_F(ChatTest, AMacroIsKeptInThePilotFile) {
    stage(0, [] {
        multi_begin_macro_definition(KEY_SHIFTED | KEY_F10);
        test::type_text("hullo");
        test::hit_key(KEY_BACKSPACE);
        test::hit_key(KEY_ENTER);
        // Wiping the macros in memory proves that the one sent below comes from the file.
        multi_chat_macros = {};
        player_file_read();
        multi_send_chat_macro(KEY_F10);
        multi_send_pending_chat();
        EXPECT_EQ(lines_sent(), std::vector<std::string>{"hull"});
    });
}

TEST_F(ChatTest, LinesReachOnlyTheirAddressees) {
    stage(GM_TEAM, [] {
        // The text must not be used as a format, so %s survives; only the first $ becomes the
        // reader's name.
        EXPECT_EQ(shown("100%s, $ and $"), "bob: 100%s, test and $");
        EXPECT_EQ(shown("TE:hi"), "bob: hi");
        EXPECT_EQ(shown("1:hi"), "bob: hi");
        EXPECT_EQ(shown("blue:hi"), "bob: hi");
        // "testers" is longer than "test", so it does not address him: the prefix must be the
        // beginning of a name, not the reverse.
        EXPECT_EQ(shown("2:hi") + shown("carol:hi") + shown("testers:hi"), "");
        EXPECT_EQ(shown("by the way: hi"), "bob: by the way: hi");
        EXPECT_EQ(shown(std::string(35, 'e')), "bob: " + std::string(34, 'e'));

        const char* sent_to = game_text(TXT_MESSAGE_SENT_TO);
        // One letter can address several at once: here the team Blue and the players bob and bert.
        say("b:hi");
        EXPECT_EQ(last_line(),
                  text_format("%s %s 'Blue', bob, bert.", sent_to, game_text(TXT_TEAM)));
        say("2:hi");
        EXPECT_EQ(last_line(), text_format("%s %s 'Red'.", sent_to, game_text(TXT_TEAM)));
        // An overlong text shows that the report is cut to 149 characters.
        Game_text[TXT_NOBODY] = std::string(200, 'n');
        say("x:hi");
        EXPECT_EQ(last_line().size(), 149U);
    });
}

TEST_F(ChatTest, CommandsAnswerAndMayKeepTheLineBack) {
    struct Case {
        const char *typed, *sent, *answer;
    };
    // The cases run in this order on one game. A handicap is held between 10 and 100, and asking
    // for 500 is told to the others. Number 0 is the local player and 4 is past the last of the
    // four, so neither can be kicked. Static, so that the lambda needs no capture.
    static constexpr Case CASES[] = {
        {"!names", "!names", "Name returning is now disabled."},
        {"Handicap:500", "test has tried to cheat!", "Telling others of your handicap of 100!"},
        {"handicap: 5", "test handicap is now 10", "Telling others of your handicap of 10!"},
        {"NoBombs", "NoBombs", ""},
        {"Ping:  ", "", "You must specify a name to ping"},
        {"ping: CA", "", "Pinging carol..."},
        {"move:", "", "You must specify a name to move"},
        {"move:bert", "", "Can't move player because s/he has a flag!"},
        {"move:bo", "bob has changed teams!", "Moving bob to other team."},
        {"kick:", "", "You must specify a name to kick"},
        {"kick:#0", "", "Invalid player number for kick."},
        {"kick:#4", "", "Invalid player number for kick."},
        {"kick:#2", "", "Dumping carol..."},
        {"kick:be", "", "Dumping bert..."},
    };
    stage(GM_TEAM | GM_CAPTURE, [] {
        Players[BERT].flags |= PLAYER_FLAGS_FLAG;
        last_line();
        for (const Case& c : CASES) {
            EXPECT_EQ(say(c.typed), c.sent);
            EXPECT_EQ(last_line(), c.answer);
        }
        // The last handicap asked for was 5, which was raised to 10.
        EXPECT_EQ(Start_shields, 10.0_fix);
        EXPECT_FALSE(Netgame.allows(ALLOW_SMART_MINE));
        EXPECT_EQ(ship(BOB).rtype.pobj_info.alt_textures, 1);
        // A name that fits nobody makes the command an ordinary line, and it is sent.
        EXPECT_EQ(say("kick:zed"), "kick:zed");

        Player_num = CAROL;
        EXPECT_EQ(say("kick:bob"), "");
        EXPECT_EQ(last_line(), "Only test can kick others out!");
        Player_num = 0;
    });
}

}  // namespace
