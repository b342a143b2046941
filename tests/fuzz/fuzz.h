// What a fuzz target is, and the steps that targets are made of.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Bytes = std::vector<uint8_t>;
using Input = std::span<const uint8_t>;

// Both routines run inside the real program, which has started and flies in a small mine. Whatever
// menus they open are answered. A fatal error ends only the one input.
struct Target {
    std::string name;
    std::function<std::vector<Bytes>()> seeds;
    std::function<void(Input)> run;
};

std::vector<Target> common_targets();
std::vector<Target> own_targets();  // each game's

// The smallest few members of the main archive with that extension.
std::vector<Bytes> archive_members(std::string_view extension);

constexpr char FIRST_LEVEL_FILE[] = "";  // whatever its name is

// A target that puts its input in a data file's place. The seed is the file's start; the input gets
// the file's rest behind it, since a large file's end is mere pixels or samples.
Target file_target(const std::string& target, const std::string& file,
                   const std::function<void()>& use);

void play_frames(int count);
void play_first_level();

// Each game's own.
extern const char* const MAIN_ARCHIVE;
void load_first_level();
void stage_netgame_details();

}  // namespace fuzz
